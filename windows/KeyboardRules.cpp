#include "windows/KeyboardRules.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace kavora::keyboard {

namespace {

// Marks the window while one of its drop-down lists closes. The list closes on Enter or Esc while Qt
// is still deciding whether the key is a shortcut, and then runs the shortcut as well: the key that
// closed the list must not also press the window's default or cancel button.
class DropDownCloseWatch final : public QObject {
public:
    DropDownCloseWatch(QWidget *window, QObject *parent) : QObject(parent), window(window) {}

    static bool closing(const QWidget *window) { return window->property(closingProperty).toBool(); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && window) {
            window->setProperty(closingProperty, true);
            QTimer::singleShot(0, window, [w = window] {
                if (w)
                    w->setProperty(closingProperty, false);
            });
        }
        return false;
    }

private:
    static constexpr char closingProperty[] = "kavoraDropDownClosing";
    QPointer<QWidget> window;
};

// While a drop-down list is open, Enter and Esc belong to it: hand the key over instead of pressing
// the window's button.
bool forwardToPopup(Qt::Key key)
{
    QWidget *popup = QApplication::activePopupWidget();
    if (!popup)
        return false;
    QWidget *target = popup->focusWidget() ? popup->focusWidget() : popup;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
    return true;
}

void pressDefault(QWidget *window, QPushButton *defaultButton, Qt::Key key)
{
    if (DropDownCloseWatch::closing(window) || forwardToPopup(key))
        return;
    // Enter on a button presses that button; anywhere else it presses the default one, if any.
    if (auto *focused = qobject_cast<QAbstractButton *>(window->focusWidget()); focused && focused->isEnabled()) {
        focused->click();
        return;
    }
    if (defaultButton && defaultButton->isEnabled())
        defaultButton->click();
}

} // namespace

void watchDropDown(QComboBox *combo)
{
    combo->view()->window()->installEventFilter(new DropDownCloseWatch(combo->window(), combo));
}

void enterPressesButtons(QWidget *window, QPushButton *defaultButton)
{
    for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *shortcut = new QShortcut(QKeySequence(key), window);
        QObject::connect(
            shortcut, &QShortcut::activated, window,
            [window, defaultButton = QPointer(defaultButton), key] { pressDefault(window, defaultButton, key); });
    }
}

void makeCancelButton(QPushButton *button)
{
    QWidget *window = button->window();
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(shortcut, &QShortcut::activated, button, [window, button] {
        if (DropDownCloseWatch::closing(window) || forwardToPopup(Qt::Key_Escape))
            return;
        if (button->isEnabled())
            button->click();
    });
}

} // namespace kavora::keyboard
