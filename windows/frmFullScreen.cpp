#include "windows/frmFullScreen.h"

#include "app/AppIdentity.h"

namespace kavora {

frmFullScreen::frmFullScreen(Forms &forms, Services &services) : Form(forms, services, FormId::FullScreen)
{
    setObjectName(QStringLiteral("frmFullScreen"));
    setWindowTitle(windowCaption());
}

} // namespace kavora
