#pragma once

class QComboBox;
class QPushButton;

// Enter and Esc as the windows' designs want them: a default button that Enter presses, a cancel
// button that Esc presses, and drop-down lists that keep both keys for themselves while open.
namespace kavora::keyboard {

// The list's window notes when it closes, so that the key that closed it presses no button too.
void watchDropDown(QComboBox *combo);
// Enter presses `button`, unless the focus is on another button, which Enter presses instead.
void makeDefaultButton(QPushButton *button);
// Esc presses `button`.
void makeCancelButton(QPushButton *button);

} // namespace kavora::keyboard
