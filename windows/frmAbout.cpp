#include "windows/frmAbout.h"

#include "core/services/Services.h"
#include "web/modHelp.h"
#include "windows/ControlTable.h"
#include "windows/Controls.h"

#include <QPushButton>

namespace kavora {

frmAbout::frmAbout(Forms &forms, Services &services) : Form(forms, services, FormId::About)
{
    buildLayout();
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(Label5, &Label::clicked, this, &frmAbout::Label5_Click);
    connect(lblHomePage, &Label::clicked, this, &frmAbout::lblHomePage_Click);
}

void frmAbout::showEvent(QShowEvent *event)
{
    if (!centred) {
        centred = true;
        layout::centreOnScreen(this);
    }
    Form::showEvent(event);
}

void frmAbout::cmdOK_Click()
{
    Unload();
}

void frmAbout::Label5_Click()
{
    OpenWebPage(services.browser, QString::fromLatin1(pages::fullyBranded));
}

void frmAbout::lblHomePage_Click()
{
    OpenWebPage(services.browser, QString::fromLatin1(pages::homePage));
}

} // namespace kavora
