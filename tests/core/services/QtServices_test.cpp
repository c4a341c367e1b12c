// The program's real services on Qt: the session's wait on the real clock and event loop, and the
// browser, with a stand-in for the desktop's handler of http addresses.
//
// The wait never ends early, keeps dispatching events, and sleeps instead of spinning. How late it ends
// on a quiet machine is measured in bench/: a loaded machine is late by tens of milliseconds, so no bound
// on lateness belongs here.
#include "core/services/QtServices.h"
#include "web/modTellAFriend.h"

#include <QDesktopServices>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace kavora;

namespace {

// The shape of the session's wait: read the clock, compare, dispatch until the target, read again.
// Returns how often it had to dispatch.
int waitUntil(ClockService &clock, EventPump &events, double target)
{
    int rounds = 0;
    while (clock.monotonicSeconds() < target) {
        events.processEventsUntil(target);
        ++rounds;
    }
    return rounds;
}

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class QtServicesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wait_neverEndsEarly_andSleepsBetweenEvents_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("tickMs"); // 0: no other events meanwhile
        QTest::newRow("short") << 0.05 << 0;
        QTest::newRow("one second, quiet") << 1.0 << 0;
        QTest::newRow("one second, a timer every 25 ms") << 1.0 << 25;
    }
    void wait_neverEndsEarly_andSleepsBetweenEvents()
    {
        QFETCH(double, seconds);
        QFETCH(int, tickMs);
        QtClockService clock;
        QtEventPump events(clock);
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        if (tickMs > 0)
            ticker.start(tickMs);

        const double target = clock.monotonicSeconds() + seconds;
        const int rounds = waitUntil(clock, events, target);
        const double late = clock.monotonicSeconds() - target;

        QVERIFY2(late >= 0, qPrintable(QString::number(late)));
        // Each round sleeps until an event or the deadline: a quiet wait takes a handful of rounds
        // however slow the machine, one per event otherwise. A wait that polls takes thousands.
        QVERIFY2(rounds <= ticks + 4, qPrintable(QStringLiteral("%1 rounds for %2 events").arg(rounds).arg(ticks)));
        if (tickMs > 0) // events were dispatched during the wait
            QVERIFY2(ticks > 0, "no timer event was dispatched");
    }

    void deadlineAlreadyPassed_dispatchesAndReturns()
    {
        QtClockService clock;
        QtEventPump events(clock);
        bool ran = false;
        QMetaObject::invokeMethod(
            qApp, [&ran] { ran = true; }, Qt::QueuedConnection);
        const double before = clock.monotonicSeconds();
        events.processEventsUntil(before - 1.0);
        QVERIFY(ran);
        // No sleep: with nothing else pending, a sleep would last until the test's time-out.
        QVERIFY(clock.monotonicSeconds() - before < 5.0);
    }

    void browser_handsTheAddressOnUnchanged()
    {
        ReferralForm form{QStringLiteral("Ann & Bob #1"), QStringLiteral("a+b@x.example"),
                          QString::fromUtf8("Grüße\r\n100% = ok?"), QStringLiteral("C=D"),
                          QStringLiteral("c@x.example")};
        const QString address = referralAddress(form);

        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
        QtBrowserService browser;
        browser.open(address);
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));

        QCOMPARE(recorder.urls.size(), 1);
        QCOMPARE(recorder.urls.first().toEncoded(), address.toLatin1());
    }
};

QTEST_MAIN(QtServicesTest)
#include "QtServices_test.moc"
