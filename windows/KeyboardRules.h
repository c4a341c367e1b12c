#pragma once

class QComboBox;
class QPushButton;
class QWidget;

// Enter and Esc as the windows' designs want them: a default button that Enter presses, a cancel
// button that Esc presses, and drop-down lists that keep both keys for themselves while open.
namespace kavora::keyboard {

// The list's window notes when it closes, so that the key that closed it presses no button too.
void watchDropDown(QComboBox *combo);
// In `window`, Enter presses the button that holds the focus; with the focus elsewhere it presses
// `defaultButton`, or nothing where the window has none.
void enterPressesButtons(QWidget *window, QPushButton *defaultButton);
// Esc presses `button`.
void makeCancelButton(QPushButton *button);

} // namespace kavora::keyboard
