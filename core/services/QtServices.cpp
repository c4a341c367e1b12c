#include "core/services/QtServices.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace kavora {

void QtBrowserService::open(const QString &address)
{
    // Fire and forget: a missing browser or xdg-open must leave the program as it is.
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

double QtClockService::monotonicSeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

QDate QtClockService::today()
{
    return QDate::currentDate();
}

namespace {

// Short enough for the kernel to end it within a few hundredths of a millisecond.
constexpr double shortSleep = 0.05;

} // namespace

void QtEventPump::processEventsUntil(double deadline)
{
    const double remaining = deadline - clock.monotonicSeconds();
    if (remaining <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    // A precise one-shot timer bounds the sleep; a window event wakes it earlier. The kernel lets a
    // long sleep end late by a thousandth of its length (10 ms in 10 s), so a long one stops a little
    // short of the deadline and leaves the caller a short, punctual one for the rest.
    const double sleep = remaining > 2 * shortSleep ? remaining - shortSleep : remaining;
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    wake.start(std::max(0, int(std::ceil(sleep * 1000.0))));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void QtEventPump::runModal(QObject *window, const std::function<bool()> &finished)
{
    QPointer<QObject> guard(window);
    QEventLoop loop;
    while (!finished() && guard)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

void QtRandomService::seedFromClock()
{
    engine.seed(std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
}

double QtRandomService::next()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

QSize QtScreenService::screenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

void QtProcessService::endProcess()
{
    // Settings are already on disk (every write is committed before it returns); leave at once,
    // whatever modal loop or session wait is still on the stack.
    std::fflush(nullptr);
    ::_exit(0);
}

QString QtFileLocations::configDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString QtFileLocations::runtimeDirectory()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    return dir;
}

} // namespace kavora
