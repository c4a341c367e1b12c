/*
 * Gives the selection and card windows a shared set of Help and Donate menu rows, the handlers for
 * those rows and for three promotion labels, and an unload that shows the exit window and hides
 * start-up. A subclass merges helpAndDonateMenus() into its own menu table, stores the built
 * actions in `menu` and sets the three Label pointers. It then calls connectPromotion(), which
 * reads both. Every handler except About opens one page through the browser service, and About is
 * shown modal.
 */
#include "windows/PromotionWindow.h"

#include "app/Forms.h"
#include "app/frmStartup.h"
#include "core/services/Services.h"
#include "web/modHelp.h"
#include "windows/Label.h"
#include "windows/frmAbout.h"
#include "windows/frmExit.h"

#include <QAction>

namespace kavora {

PromotionWindow::PromotionWindow(Forms &forms, Services &services, FormId id) : Form(forms, services, id)
{
    centreOnFirstShow = true;
}

// Each row names its parent. The Help items sit under mnuHelp, while Donate and Make Money Online
// have an empty parent and so stand on the menu bar themselves. The trailing false on the last row
// switches that entry off.
std::vector<layout::MenuRow> PromotionWindow::helpAndDonateMenus(const HelpMenuDesign &design)
{
    using layout::MenuKind;
    // clang-format off
    return {
        {"mnuHelp",                      "",        MenuKind::Menu,      "&Help"},
        {"mnuOnline",                    "mnuHelp", MenuKind::Item,      "&Online Help"},
        {"mnuVisit",                     "mnuHelp", MenuKind::Item,      "&Visit Us Online"},
        {design.firstSeparator,          "mnuHelp", MenuKind::Separator, "-"},
        {"mnuUpdate",                    "mnuHelp", MenuKind::Item,      design.updateCaption},
        {design.secondSeparator,         "mnuHelp", MenuKind::Separator, "-"},
        {"mnuAbout",                     "mnuHelp", MenuKind::Item,      "&About Software"},
        {"mnuDonate",                    "",        MenuKind::BarItem,   "&Donate"},
        {"mnuMakeMoneyOnline",           "",        MenuKind::BarItem,   "Make Money &Online", false},
    };
    // clang-format on
}

void PromotionWindow::connectPromotion()
{
    // Label61, lblCobrand and lblFullBrand must already point at built labels, so the subclass
    // looks them up before this call.
    connect(Label61, &Label::clicked, this, &PromotionWindow::Label61_Click);
    connect(lblCobrand, &Label::clicked, this, &PromotionWindow::lblCobrand_Click);
    connect(lblFullBrand, &Label::clicked, this, &PromotionWindow::lblFullBrand_Click);

    // "Make Money Online" is switched off and never shown; switched on, it would open its page.
    const std::pair<const char *, void (PromotionWindow::*)()> items[] = {
        {"mnuOnline", &PromotionWindow::mnuOnline_Click},
        {"mnuVisit", &PromotionWindow::mnuVisit_Click},
        {"mnuUpdate", &PromotionWindow::mnuUpdate_Click},
        {"mnuAbout", &PromotionWindow::mnuAbout_Click},
        {"mnuDonate", &PromotionWindow::mnuDonate_Click},
        {"mnuMakeMoneyOnline", &PromotionWindow::mnuMakeMoneyOnline_Click},
    };
    // Each name is looked up in the subclass's menu hash. A name missing from it yields a null
    // action, and Qt makes no connection for a null sender.
    for (const auto &[name, handler] : items)
        connect(menu.value(QString::fromLatin1(name)), &QAction::triggered, this, handler);
}

void PromotionWindow::Form_Unload()
{
    // Never cancelled: the window always goes, and the exit window takes its place.
    forms.Exit().Show();
    forms.Startup().Hide();
}

void PromotionWindow::mnuOnline_Click()
{
    OpenWebPage(services.browser, pages::helpWebPage);
}

void PromotionWindow::mnuVisit_Click()
{
    OpenWebPage(services.browser, pages::homePage);
}

void PromotionWindow::mnuUpdate_Click()
{
    // Straight to the download page: the reminder's question belongs to start-up only.
    OpenWebPage(services.browser, pages::downloadWebPage);
}

void PromotionWindow::mnuAbout_Click()
{
    forms.About().ShowModal();
}

void PromotionWindow::mnuDonate_Click()
{
    OpenWebPage(services.browser, pages::donate);
}

void PromotionWindow::mnuMakeMoneyOnline_Click()
{
    // Opens the same page as lblFullBrand_Click.
    OpenWebPage(services.browser, pages::fullyBranded);
}

void PromotionWindow::Label61_Click()
{
    // The discussion-board link opens the same home page as Visit Us Online.
    OpenWebPage(services.browser, pages::homePage);
}

void PromotionWindow::lblCobrand_Click()
{
    OpenWebPage(services.browser, pages::coBrand);
}

void PromotionWindow::lblFullBrand_Click()
{
    OpenWebPage(services.browser, pages::fullyBranded);
}

} // namespace kavora
