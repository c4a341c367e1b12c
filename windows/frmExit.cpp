#include "windows/frmExit.h"

#include "app/AppIdentity.h"
#include "app/Forms.h"

#include <QPushButton>

namespace kavora {

frmExit::frmExit(Forms &forms, Services &services) : Form(forms, services, FormId::Exit)
{
    setObjectName(QStringLiteral("frmExit"));
    setWindowTitle(windowCaption());
    auto *cmdClose = new QPushButton(QStringLiteral("E&xit"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    setCentralWidget(cmdClose);
    connect(cmdClose, &QPushButton::clicked, this, &frmExit::cmdClose_Click);
}

void frmExit::cmdClose_Click()
{
    forms.EndApplication();
}

void frmExit::Form_Unload()
{
    forms.EndApplication();
}

} // namespace kavora
