#include "app/services/QtServices.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace kavora {

namespace {

// A box that only its buttons answer when it asks a question: with no Cancel, neither Esc nor the
// close box may pick an answer for the user.
class AnswerBox final : public QMessageBox {
public:
    AnswerBox(QWidget *owner, bool buttonsOnly) : QMessageBox(owner), buttonsOnly(buttonsOnly)
    {
        if (buttonsOnly)
            setWindowFlag(Qt::WindowCloseButtonHint, false);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (buttonsOnly && event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override
    {
        if (buttonsOnly) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool buttonsOnly;
};

// The window a box belongs to: the active one, else the top-most visible one (the exit window stays
// on top without taking the focus). A box that belongs to it stacks above it.
QWidget *ownerWindow()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint))
            return w;
    }
    return nullptr;
}

} // namespace

MessageAnswer QtMessageService::show(const QString &text, const QString &title, MessageIcon icon,
                                     MessageButtons buttons)
{
    QWidget *owner = ownerWindow();
    QPointer<AnswerBox> box = new AnswerBox(owner, buttons == MessageButtons::YesNo);
    if (owner && (owner->windowFlags() & Qt::WindowStaysOnTopHint))
        box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box->setWindowTitle(title);
    box->setText(text);
    switch (icon) {
    case MessageIcon::None:
        box->setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Information:
        box->setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Critical:
        box->setIcon(QMessageBox::Critical);
        break;
    }
    if (buttons == MessageButtons::YesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
    }
    const int result = box->exec();
    delete box.data(); // the owner may already have taken it along
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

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

void QtEventPump::processEventsUntil(double deadline)
{
    const double remaining = deadline - clock.monotonicSeconds();
    if (remaining <= 0) {
        QCoreApplication::processEvents();
        return;
    }
    // A precise one-shot timer bounds the sleep; a window event wakes it earlier.
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    wake.start(std::max(0, int(std::ceil(remaining * 1000.0))));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void QtEventPump::runModal(QWidget *window, const std::function<bool()> &finished)
{
    QPointer<QWidget> guard(window);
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
