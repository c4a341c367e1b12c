#include "windows/frmAbout.h"

#include "app/AppIdentity.h"

namespace kavora {

frmAbout::frmAbout(Forms &forms, Services &services) : Form(forms, services, FormId::About)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(windowCaption());
}

} // namespace kavora
