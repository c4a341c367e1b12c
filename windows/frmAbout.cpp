/*
 * Builds the About window's layout, then wires its button and two link labels. OK unloads the
 * window, and the two labels open the full-branding page and the home page.
 */
#include "windows/frmAbout.h"

#include "core/services/Services.h"
#include "web/modHelp.h"
#include "windows/ControlTable.h"
#include "windows/Label.h"

#include <QPushButton>

namespace kavora {

frmAbout::frmAbout(Forms &forms, Services &services) : Form(forms, services, FormId::About)
{
    centreOnFirstShow = true;
    buildLayout();
    // These connections come after buildLayout, which fills the control pointers they read.
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(Label5, &Label::clicked, this, &frmAbout::Label5_Click);
    connect(lblHomePage, &Label::clicked, this, &frmAbout::lblHomePage_Click);
}

void frmAbout::cmdOK_Click()
{
    Unload();
}

void frmAbout::Label5_Click()
{
    OpenWebPage(services.browser, pages::fullyBranded);
}

void frmAbout::lblHomePage_Click()
{
    OpenWebPage(services.browser, pages::homePage);
}

} // namespace kavora
