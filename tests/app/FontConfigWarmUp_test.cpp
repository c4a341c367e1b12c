#include "app/FontConfigWarmUp.h"

#include <QColor>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

using namespace kavora;

namespace {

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

class FontConfigWarmUpTest : public QObject {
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

    void endingWithoutWait_stillWaitsForTheReader()
    {
        finished = false;
        {
            FontConfigWarmUp warmUp(&slowInit);
        }
        QVERIFY(finished);
    }

    // The program's own reader: fontconfig's FcInit as a process that links Qt's GUI library has it.
    void theRealReader_isFontconfigsInit()
    {
        if (QSysInfo::kernelType() == QLatin1String("winnt"))
            QSKIP("fontconfig is a Linux library: on Windows there is no reader and the warm-up starts nothing");
        // Something of Qt's GUI library, so that this process links it as the program does.
        QVERIFY(QColor(Qt::red).isValid());
        const FontConfigWarmUp::Init init = FontConfigWarmUp::loadedFcInit();
        QVERIFY(init != nullptr);
        QCOMPARE(init(), 1); // FcInit answers FcTrue once the configuration is read
    }
};

QTEST_APPLESS_MAIN(FontConfigWarmUpTest)
#include "FontConfigWarmUp_test.moc"
