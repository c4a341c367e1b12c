/*
 * Tests a warm-up that runs a reader function on a second thread and whose wait(), or destructor,
 * blocks until that reader has finished, and the layout code's one-time wait for fonts before the
 * first font look-up. The slowInit reader reports through shared atomics whether it ran off the
 * main thread and whether it finished, so each test sets `finished` back to false first. The last
 * test runs the built-in reader against the real fontconfig.
 */
#include "app/FontConfigWarmUp.h"
#include "windows/ControlTable.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

using namespace kavora;

namespace {

// Atomic because the reader thread writes these values and the test thread reads them.
std::atomic<bool> finished{false};
std::atomic<bool> onMainThread{true};
std::thread::id mainThread;

// Takes long enough that a wait() which did not wait would be seen returning first.
int slowInit()
{
    onMainThread = std::this_thread::get_id() == mainThread;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    finished = true;
    return 1;
}

} // namespace

class FontWarmUpTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsOnASecondThread_andWaitReturnsOnceItIsDone()
    {
        mainThread = std::this_thread::get_id();
        finished = false;
        FontConfigWarmUp warmUp(&slowInit);
        warmUp.wait();
        QVERIFY(finished);
        QVERIFY(!onMainThread);
        warmUp.wait(); // a second wait returns at once
    }

    // When `finished` is already true right after the scope closes, the destructor must have
    // blocked for the reader's 50 ms.
    void endingWithoutWait_stillWaitsForTheReader()
    {
        finished = false;
        {
            FontConfigWarmUp warmUp(&slowInit);
        }
        QVERIFY(finished);
    }

    // With no reader, wait() must return without any thread to join.
    void withoutAReader_startsNothing()
    {
        FontConfigWarmUp warmUp(nullptr);
        warmUp.wait();
    }

    void theFirstFontLookedUp_waitsForTheFonts_once()
    {
        int argc = 1;
        char name[] = "font_warm_up_test";
        char *argv[] = {name, nullptr};
        QGuiApplication app(argc, argv);
        int waits = 0;
        // The hook counts its calls: the first font() calls it once, and later font() or
        // waitForFonts() calls must not call it again.
        layout::setFontReadiness([&waits] { ++waits; });
        const QFont first = layout::font({8.25});
        QCOMPARE(waits, 1);
        layout::font({9, true, false});
        layout::waitForFonts();
        QCOMPARE(waits, 1);
        QCOMPARE(first.pointSizeF(), 8.25);
    }

    void theRealOne_leavesTheFontsReadyForQt()
    {
        // This test program links Qt's GUI library, and with it fontconfig, as the program does.
        QVERIFY(FontConfigWarmUp::loadedFcInit() != nullptr);
        FontConfigWarmUp warmUp;
        int argc = 1;
        char name[] = "font_warm_up_test";
        char *argv[] = {name, nullptr};
        QGuiApplication app(argc, argv);
        warmUp.wait();
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
    }
};

QTEST_APPLESS_MAIN(FontWarmUpTest)
#include "font_warm_up_test.moc"
