#pragma once

// What every suite that opens windows shares: no window outlives its test, and the few ways the tests look
// at windows and act on them.

#include <QAction>
#include <QApplication>
#include <QObject>
#include <QPixmap>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace kavora::test {

// The base of every suite that opens windows. After each test it destroys the windows that unloads left
// for later; a window that is still there fails that test, and is destroyed so that the next test starts
// without it.
class WidgetSuite : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
};

// Destroys the windows that unloads left for later, as the event loop would.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The names of the top-level windows that are on screen, sorted.
inline QStringList visibleWindows()
{
    QStringList names;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->isWindow() && !w->objectName().isEmpty())
            names << w->objectName();
    }
    names.sort();
    return names;
}

// Both pictures are there and show the same pixels.
inline bool samePicture(const QPixmap &a, const QPixmap &b)
{
    return !a.isNull() && !b.isNull() && a.toImage() == b.toImage();
}

// Takes a way through a window as the user would: "close box" closes the window; any other route names a
// menu item to choose (one the user can reach: switched on and shown) or a control to click.
inline void operate(QWidget *window, const QString &route)
{
    if (route == QLatin1String("close box")) {
        window->close();
    } else if (auto *item = window->findChild<QAction *>(route)) {
        QVERIFY2(item->isEnabled() && item->isVisible(), qPrintable(route + QStringLiteral(" is out of reach")));
        item->trigger();
    } else if (auto *control = window->findChild<QWidget *>(route)) {
        QTest::mouseClick(control, Qt::LeftButton);
    } else {
        QFAIL(qPrintable(QStringLiteral("no control ") + route));
    }
}

} // namespace kavora::test
