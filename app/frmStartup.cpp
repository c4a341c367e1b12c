#include "app/frmStartup.h"

#include "app/Forms.h"
#include "core/AppIdentity.h"
#include "core/OfferDraw.h"
#include "core/services/Services.h"
#include "web/UpdateReminder.h"
#include "windows/frmMain.h"

namespace kavora {

frmStartup::frmStartup(Forms &forms, Services &services) : Form(forms, services, FormId::Startup)
{
    setObjectName(QStringLiteral("frmStartup"));
}

void frmStartup::Form_Load()
{
    // Hand-overs hide the start-up window, which loads a fresh one after an unload; only the
    // program's first start-up window runs the sequence.
    if (!forms.beginStartupSequence())
        return;

    // A marker that cannot be made at all is a failed step, skipped: only a running copy refuses.
    if (forms.takeInstanceMarker() == InstanceGuard::Result::HeldByAnother) {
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
