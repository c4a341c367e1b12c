#include "windows/frmFullScreen.h"

#include "windows/ControlTable.h"

#include "app/Forms.h"
#include "catalogue/Catalogue.h"
#include "core/AppIdentity.h"
#include "core/services/Services.h"
#include "windows/Controls.h"
#include "windows/frmDisplay.h"
#include "windows/frmMain.h"

#include <QComboBox>
#include <QPointer>

#include <cmath>

namespace kavora {

namespace {

constexpr float twipsPerPixel = float(layout::twipsPerPixel);
// picFullScreen's design size, which the centring works with whatever picture follows.
constexpr float designWidth = float(frmFullScreen::pictureWidth);
constexpr float designHeight = float(frmFullScreen::pictureHeight);

} // namespace

frmFullScreen::frmFullScreen(Forms &forms, Services &services) : Form(forms, services, FormId::FullScreen)
{
    buildLayout();
}

QPointF frmFullScreen::centredPlacement(QSize screenPixels)
{
    // Whole-screen size against the client area's origin: the box sits lower than the screen's
    // centre by the title bar, as designed.
    const float screenWidth = float(screenPixels.width()) * twipsPerPixel;
    const float screenHeight = float(screenPixels.height()) * twipsPerPixel;
    const float left = (screenWidth - designWidth) / 2.0f;
    const float top = (screenHeight - designHeight) / 2.0f;
    return {double(left), double(top)};
}

void frmFullScreen::Form_Load()
{
    // Only here: each picture later sizes the box and keeps this left and top.
    const QPointF placement = centredPlacement(services.screen.screenSize());
    picFullScreen->move(layout::px(placement.x()), layout::px(placement.y()));
}

void frmFullScreen::Form_Activate()
{
    // The session run. Every wait dispatches window events, and a close box pressed meanwhile
    // unloads this window and may destroy it: after a wait, touch it only through `self`, and
    // reach the rest of the program through locals.
    QPointer<frmFullScreen> self(this);
    Forms &windows = forms;
    MessageService &messages = services.messages;
    const auto gone = [&self] { return !self || self->isUnloading(); };

    // "Yes" starts the next run here, in a loop: any number of answers keeps the stack flat.
    for (;;) {
        // The selection window is hidden, so its choice cannot change during a run.
        const TattwaSelection choice = windows.Main().selection();
        for (std::size_t slot = 0; slot < choice.slotPictures.size(); ++slot) {
            if (gone())
                return; // abandoned: show nothing more, ask nothing
            const QPixmap &picture = choice.slotPictures[slot];
            if (picture.isNull())
                continue;
            self->picFullScreen->setPicture(picture, choice.slotNames[slot]);
            const auto seconds = qint16(catalogue::secondsForDuration(choice.durationPosition));
            if (seconds > 0)
                self->WaitSeconds(seconds);
        }
        if (windows.sessionWindowClosed || gone())
            return;

        const MessageAnswer answer = messages.show(QStringLiteral("Do you want to continue Tattva Vision Session?"),
                                                   applicationTitle(), MessageIcon::None, MessageButtons::YesNo);
        if (gone())
            return;
        if (answer != MessageAnswer::Yes) {
            self->Unload();
            return;
        }
    }
}

void frmFullScreen::WaitSeconds(qint16 seconds)
{
    QPointer<frmFullScreen> self(this);
    ClockService &clock = services.clock;
    EventPump &events = services.events;

    // A monotonic clock: a wait across midnight or a change of the system time ends on time. Each
    // dispatch sleeps until the next window event or the target, so the wait costs no processor.
    const double start = clock.monotonicSeconds();
    const double target = start + double(seconds);
    while (clock.monotonicSeconds() < target) {
        events.processEventsUntil(target);
        if (!self || self->isUnloading())
            return;
    }
}

void frmFullScreen::Form_Unload()
{
    // Never cancelled. A run still waiting sees the flag and ends without its question.
    forms.sessionWindowClosed = true;
    forms.Display().Show();
}

} // namespace kavora
