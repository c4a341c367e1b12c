#include "app/frmStartup.h"

#include "app/AppIdentity.h"
#include "app/Forms.h"
#include "app/InstanceGuard.h"
#include "app/OfferDraw.h"
#include "app/services/Services.h"
#include "web/UpdateReminder.h"
#include "windows/frmMain.h"

namespace kavora {

frmStartup::frmStartup(Forms &forms, Services &services) : Form(forms, services, FormId::Startup)
{
    setObjectName(QStringLiteral("frmStartup"));
}

frmStartup::~frmStartup() = default;

void frmStartup::Form_Load()
{
    guard = std::make_unique<InstanceGuard>(services.files.runtimeDirectory(), forms.applicationName);
    if (!guard->acquire()) {
        refused = true;
        services.messages.show(QStringLiteral("Application is already running"), applicationTitle(),
                               MessageIcon::Information, MessageButtons::Ok);
        forms.EndApplication();
        return;
    }

    services.random.seedFromClock();
    ShowUpdateReminder(services, forms.settings());
    forms.Main().Show();
    Hide();

    switch (offerForDraw(services.random.next())) {
    case OfferInFront::Cobrand:
        forms.Main().bringOfferToFront(frmMain::Offer::Cobrand);
        break;
    case OfferInFront::FullBrand:
        forms.Main().bringOfferToFront(frmMain::Offer::FullBrand);
        break;
    case OfferInFront::StoredOrder:
        break;
    }
}

void frmStartup::Form_Unload()
{
    forms.EndApplication();
}

} // namespace kavora
