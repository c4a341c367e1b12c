#pragma once

class QWidget;

namespace kavora {

// Gives a window the program's icon. Given once the window exists (at its first show, or after
// winId()), the icon goes to the window manager once, not again when the window is made.
void giveWindowIcon(QWidget *window);

} // namespace kavora
