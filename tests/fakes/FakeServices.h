/*
 * Fake implementations of the service interfaces in Services, each recording what the program
 * asked for in public fields and answering from values a test sets beforehand. FakeServices owns
 * one of each and builds a Services value from its members. The clock and the event pump share the
 * clock's time: each dispatch moves the fake time forward to the next scheduled action or to the
 * deadline and runs what is due, so a wait in a session finishes at once without sleeping. The
 * message fake answers from a queue and falls back to No.
 */
#pragma once

#include "core/services/Services.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <QTest>

#include <deque>
#include <functional>
#include <map>

namespace kavora::test {

struct RecordedMessage {
    QString text;
    QString title;
    MessageIcon icon;
    MessageButtons buttons;
};

// A box as the program shows it: its text under the program's title, with that icon and those buttons.
inline void checkMessage(const RecordedMessage &box, const QString &text, MessageIcon icon, MessageButtons buttons)
{
    QCOMPARE(box.text, text);
    // Every box must carry the same program title, so a test states only text, icon and buttons.
    QCOMPARE(box.title, QStringLiteral("Kavora Tattvas"));
    QCOMPARE(box.icon, icon);
    QCOMPARE(box.buttons, buttons);
}

// Records every box; answers from a script, and No to every question once the script is empty, so a
// test that forgets an answer cannot loop forever in a session.
class FakeMessages final : public MessageService {
public:
    MessageAnswer show(const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons) override
    {
        shown.append({text, title, icon, buttons});
        // onShow runs after the box is recorded and before an answer is chosen, so a test can
        // inspect state or schedule work while the box is up.
        if (onShow)
            onShow(shown.last());
        // A box whose only button is Ok is answered Ok without using up a scripted answer.
        if (buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        if (answers.empty())
            return MessageAnswer::No;
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void prepare(const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons) override
    {
        // Prepared boxes are recorded apart from shown ones and are never answered.
        prepared.append({text, title, icon, buttons});
        if (onPrepare)
            onPrepare(prepared.last());
    }
    QList<RecordedMessage> shown;
    QList<RecordedMessage> prepared;
    std::deque<MessageAnswer> answers;
    std::function<void(const RecordedMessage &)> onShow;
    std::function<void(const RecordedMessage &)> onPrepare;
};

class FakeBrowser final : public BrowserService {
public:
    void open(const QString &address) override { opened << address; }
    QStringList opened;
};

class FakeClock final : public ClockService {
public:
    double monotonicSeconds() override { return now; }
    QDate today() override { return date; }
    // Starting values; tests set now and date directly, or let FakeEventPump advance now.
    double now = 1000.0;
    QDate date{2026, 12, 12};
};

// Advances the fake clock instead of sleeping. Actions scheduled at a fake time run during the
// wait that reaches it, as window events would.
class FakeEventPump final : public EventPump {
public:
    explicit FakeEventPump(FakeClock &clock) : clock(clock) {}

    void processEventsUntil(double deadline) override
    {
        ++dispatches;
        // Moves to the earlier of the deadline and the first scheduled time, never backwards: with
        // now at 1000, deadline 1005 and an action at 1002, now becomes 1002 and the action runs,
        // and the caller's wait loop dispatches again to reach 1005.
        double next = deadline;
        if (!scheduled.empty() && scheduled.begin()->first < next)
            next = scheduled.begin()->first;
        if (next > clock.now)
            clock.now = next;
        // The map is read afresh on each turn, so an action that schedules another one at or
        // before the new time sees it run in this same loop, in time order.
        while (!scheduled.empty() && scheduled.begin()->first <= clock.now) {
            // The action is copied out and erased before it runs, so an action that schedules more
            // cannot disturb the entry being run.
            auto action = scheduled.begin()->second;
            scheduled.erase(scheduled.begin());
            action();
        }
        // Real posted events, such as queued calls, are still delivered on every dispatch.
        QCoreApplication::processEvents();
    }

    // Counts modal loops without entering one and never calls the condition, so a test cannot
    // block here.
    void runModal(QObject *, const std::function<bool()> &) override { ++modalLoops; }

    // A multimap keeps several actions for the same time, in the order they were added.
    void at(double time, std::function<void()> action) { scheduled.emplace(time, std::move(action)); }

    int dispatches = 0;
    int modalLoops = 0;

private:
    FakeClock &clock;
    std::multimap<double, std::function<void()>> scheduled;
};

class FakeRandom final : public RandomService {
public:
    void seedFromClock() override { ++seeds; }
    double next() override
    {
        // An empty script yields 0.0 instead of failing.
        if (values.empty())
            return 0.0;
        const double v = values.front();
        values.pop_front();
        return v;
    }
    std::deque<double> values;
    int seeds = 0;
};

class FakeScreen final : public ScreenService {
public:
    QSize screenSize() override { return size; }
    QSize size{1024, 768};
};

class FakeProcess final : public ProcessService {
public:
    void endProcess() override { ++ends; }
    int ends = 0;
};

class FakeFiles final : public FileLocations {
public:
    QString configDirectory() override { return config; }
    QString runtimeDirectory() override { return runtime; }
    QString config;
    QString runtime;
};

struct FakeServices {
    FakeMessages messages;
    FakeBrowser browser;
    FakeClock clock;
    FakeEventPump events{clock};
    FakeRandom random;
    FakeScreen screen;
    FakeProcess process;
    FakeFiles files;

    Services services() { return {messages, browser, clock, events, random, screen, process, files}; }
};

} // namespace kavora::test
