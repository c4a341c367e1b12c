#include "app/WindowIcon.h"

#include "resources/pictures/Pictures.h"

#include <QWidget>

namespace kavora {

void giveWindowIcon(QWidget *window)
{
    window->setWindowIcon(resources::windowIcon());
    // A window that exists has sent its copy to the window system by now.
    if (window->testAttribute(Qt::WA_WState_Created))
        resources::releaseWindowIconPixels();
}

} // namespace kavora
