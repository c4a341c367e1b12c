#include "windows/frmDisplay.h"

#include "app/Forms.h"
#include "app/frmStartup.h"
#include "core/services/Services.h"
#include "web/modHelp.h"
#include "windows/ControlTable.h"
#include "windows/Controls.h"
#include "windows/frmAbout.h"
#include "windows/frmExit.h"
#include "windows/frmFullScreen.h"
#include "windows/frmMain.h"

#include <QAction>
#include <QPushButton>

namespace kavora {

frmDisplay::frmDisplay(Forms &forms, Services &services) : Form(forms, services, FormId::Display)
{
    buildLayout();
    connectHandlers();
}

void frmDisplay::connectHandlers()
{
    connect(cmdStartSession, &QPushButton::clicked, this, &frmDisplay::cmdStartSession_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmDisplay::cmdBack_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmDisplay::cmdExit_Click);
    connect(Label61, &Label::clicked, this, &frmDisplay::Label61_Click);
    connect(lblCobrand, &Label::clicked, this, &frmDisplay::lblCobrand_Click);
    connect(lblFullBrand, &Label::clicked, this, &frmDisplay::lblFullBrand_Click);

    // "Make Money Online" is switched off and never shown; switched on, it would open its page.
    const std::pair<const char *, void (frmDisplay::*)()> items[] = {
        {"mnuStartSession", &frmDisplay::mnuStartSession_Click},
        {"mnuFileBack", &frmDisplay::mnuFileBack_Click},
        {"mnuExit", &frmDisplay::mnuExit_Click},
        {"mnuOnline", &frmDisplay::mnuOnline_Click},
        {"mnuVisit", &frmDisplay::mnuVisit_Click},
        {"mnuUpdate", &frmDisplay::mnuUpdate_Click},
        {"mnuAbout", &frmDisplay::mnuAbout_Click},
        {"mnuDonate", &frmDisplay::mnuDonate_Click},
        {"mnuMakeMoneyOnline", &frmDisplay::mnuMakeMoneyOnline_Click},
    };
    for (const auto &[name, handler] : items)
        connect(menu.value(QString::fromLatin1(name)), &QAction::triggered, this, handler);
}

void frmDisplay::showEvent(QShowEvent *event)
{
    if (!centred) {
        centred = true;
        layout::centreOnScreen(this);
    }
    Form::showEvent(event);
}

void frmDisplay::cmdStartSession_Click()
{
    // The card stays loaded, hidden, with its contents; the session window brings it back.
    Hide();
    forms.FullScreen().Show();
    // The session runs once the showing has returned, so clearing the flag here still comes first.
    forms.sessionWindowClosed = false;
}

void frmDisplay::mnuStartSession_Click()
{
    cmdStartSession_Click();
}

void frmDisplay::cmdBack_Click()
{
    // `forms` outlives this window, which the unload destroys once the handler has returned.
    Forms &windows = forms;
    Unload(); // shows the exit window
    windows.Main().Show();
    windows.Startup().Hide();
    windows.Exit().Hide();
}

void frmDisplay::mnuFileBack_Click()
{
    cmdBack_Click();
}

void frmDisplay::cmdExit_Click()
{
    Unload();
}

void frmDisplay::mnuExit_Click()
{
    cmdExit_Click();
}

void frmDisplay::Form_Unload()
{
    // Never cancelled: the card always goes, and the exit window takes its place.
    forms.Exit().Show();
    forms.Startup().Hide();
}

void frmDisplay::mnuOnline_Click()
{
    OpenWebPage(services.browser, QString::fromLatin1(pages::helpWebPage));
}

void frmDisplay::mnuVisit_Click()
{
    OpenWebPage(services.browser, QString::fromLatin1(pages::homePage));
}

void frmDisplay::mnuUpdate_Click()
{
    // Straight to the download page: the reminder's question belongs to start-up only.
    OpenWebPage(services.browser, QString::fromLatin1(pages::downloadWebPage));
}

void frmDisplay::mnuAbout_Click()
{
    forms.About().ShowModal();
}

void frmDisplay::mnuDonate_Click()
{
    OpenWebPage(services.browser, QString::fromLatin1(pages::donate));
}

void frmDisplay::mnuMakeMoneyOnline_Click()
{
    OpenWebPage(services.browser, QString::fromLatin1(pages::fullyBranded));
}

void frmDisplay::Label61_Click()
{
    OpenWebPage(services.browser, QString::fromLatin1(pages::homePage));
}

void frmDisplay::lblCobrand_Click()
{
    OpenWebPage(services.browser, QString::fromLatin1(pages::coBrand));
}

void frmDisplay::lblFullBrand_Click()
{
    OpenWebPage(services.browser, QString::fromLatin1(pages::fullyBranded));
}

} // namespace kavora
