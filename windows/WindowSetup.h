#pragma once

#include "windows/Fonts.h"

#include <QColor>
#include <QString>

class QMainWindow;
class QWidget;

namespace kavora::layout {

struct WindowDesign {
    QString title;
    int clientWidth, clientHeight; // twips
    QRgb background;
    FontDesign font;
    bool maximised = false;
};

// Sets up a fixed-size window (no minimise or maximise box) with a client area of the given size
// below its menu bar, and returns the client area.
QWidget *setupWindow(QMainWindow *window, const WindowDesign &design);

// Moves a top-level window to the middle of the screen it is on.
void centreOnScreen(QWidget *window);

} // namespace kavora::layout
