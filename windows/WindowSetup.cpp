#include "windows/WindowSetup.h"

#include "windows/Twips.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>

namespace kavora::layout {

namespace {

// A window designed to open maximised keeps its design size whenever it is not maximised: restored by
// the window manager, it has that fixed size and asks the window manager for a window that cannot be
// resized. Should a window manager maximise it all the same, the limits go and the client area fills
// the window.
class RestoredSizeKeeper final : public QObject {
public:
    RestoredSizeKeeper(QMainWindow *window, QSize clientSize) : QObject(window), clientSize(clientSize)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            auto *window = static_cast<QMainWindow *>(watched);
            if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
                window->centralWidget()->setMinimumSize(0, 0);
                window->centralWidget()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                window->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
                window->setMinimumSize(0, 0);
                window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            } else if (!(window->windowState() & Qt::WindowMinimized)) {
                window->centralWidget()->setFixedSize(clientSize);
                window->layout()->setSizeConstraint(QLayout::SetFixedSize);
            }
            // At once, not at the next layout pass: the window manager reads the new size limits with
            // the state change.
            window->layout()->activate();
        }
        return false;
    }

private:
    QSize clientSize;
};

} // namespace

QWidget *setupWindow(QMainWindow *window, const WindowDesign &design)
{
    window->setWindowTitle(design.title);
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint);
    window->setFont(font(design.font));
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(design.background));
    window->setPalette(palette);
    window->setAutoFillBackground(true);

    auto *client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    window->setCentralWidget(client);
    const QSize clientSize(px(design.clientWidth), px(design.clientHeight));
    if (design.maximised) {
        // The design size holds only while the window is not maximised; maximised, the client area
        // fills the window.
        window->resize(clientSize);
        new RestoredSizeKeeper(window, clientSize);
        window->setWindowState(Qt::WindowMaximized);
    } else {
        client->setFixedSize(clientSize);
        window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    return client;
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->adjustSize();
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace kavora::layout
