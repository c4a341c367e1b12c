// The session's wait on the real clock and event loop: it ends on time, keeps dispatching events,
// and sleeps instead of spinning.
#include "app/services/QtServices.h"

#include <QTest>
#include <QTimer>

#include <sys/resource.h>

using namespace kavora;

namespace {

// Processor time this process has used so far, in seconds.
double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The shape of the session's wait: read the clock, compare, dispatch until the target, read again.
void waitUntil(ClockService &clock, EventPump &events, double target)
{
    while (clock.monotonicSeconds() < target)
        events.processEventsUntil(target);
}

} // namespace

class SessionWaitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wait_endsOnTime_andCostsNoProcessor_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("tickMs"); // 0: no other events meanwhile
        QTest::newRow("short") << 0.05 << 0;
        QTest::newRow("one second, quiet") << 1.0 << 0;
        QTest::newRow("one second, a timer every 25 ms") << 1.0 << 25;
    }
    void wait_endsOnTime_andCostsNoProcessor()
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

        const double cpuBefore = processorSeconds();
        const double target = clock.monotonicSeconds() + seconds;
        waitUntil(clock, events, target);
        const double late = clock.monotonicSeconds() - target;
        const double cpu = processorSeconds() - cpuBefore;

        QVERIFY2(late >= 0, qPrintable(QString::number(late)));
        // A coarse timer would be several percent late; a poll that never sleeps would burn the
        // whole wait. Some slack for a busy test machine.
        QVERIFY2(late < 0.015, qPrintable(QStringLiteral("late by %1 s").arg(late)));
        QVERIFY2(cpu < 0.05 * seconds + 0.01, qPrintable(QStringLiteral("used %1 s of processor").arg(cpu)));
        if (tickMs > 0) // events were dispatched during the wait
            QVERIFY2(ticks >= int(seconds * 1000 / tickMs) - 8, qPrintable(QString::number(ticks)));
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
        QVERIFY(clock.monotonicSeconds() - before < 0.1);
    }
};

QTEST_MAIN(SessionWaitTest)
#include "session_wait_test.moc"
