/*
 * Runs the card window's buttons and File menu. Start Session hides the window and shows the
 * full-screen session, Back unloads it and returns to the main window, and Exit only unloads it.
 * Each File menu item calls the handler of the matching button. The shared Help, Donate and
 * promotion handlers are connected through connectPromotion().
 */
#include "windows/frmDisplay.h"

#include "app/Forms.h"
#include "app/frmStartup.h"
#include "core/services/Services.h"
#include "web/modHelp.h"
#include "windows/ControlTable.h"
#include "windows/frmAbout.h"
#include "windows/frmExit.h"
#include "windows/frmFullScreen.h"
#include "windows/frmMain.h"

#include <QAction>
#include <QPushButton>

namespace kavora {

frmDisplay::frmDisplay(Forms &forms, Services &services) : PromotionWindow(forms, services, FormId::Display)
{
    buildLayout();
    // Must run after buildLayout, which creates the buttons, the menu hash and the shared label
    // pointers that connectHandlers connects.
    connectHandlers();
}

void frmDisplay::connectHandlers()
{
    connect(cmdStartSession, &QPushButton::clicked, this, &frmDisplay::cmdStartSession_Click);
    connect(cmdBack, &QPushButton::clicked, this, &frmDisplay::cmdBack_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmDisplay::cmdExit_Click);
    const std::pair<const char *, void (frmDisplay::*)()> items[] = {
        {"mnuStartSession", &frmDisplay::mnuStartSession_Click},
        {"mnuFileBack", &frmDisplay::mnuFileBack_Click},
        {"mnuExit", &frmDisplay::mnuExit_Click},
    };
    for (const auto &[name, handler] : items)
        connect(menu.value(QString::fromLatin1(name)), &QAction::triggered, this, handler);
    connectPromotion();
}

void frmDisplay::cmdStartSession_Click()
{
    // The card stays loaded, hidden, with its contents; the session window brings it back.
    forms.sessionWindowClosed = false;
    Hide();
    forms.FullScreen().Show();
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
    // Unload ran Form_Unload, which showed the exit window and hid start-up. On the Back path, the
    // main window is shown and the exit window is hidden again.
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

} // namespace kavora
