#include "windows/frmFullScreen.h"

#include "windows/ControlTable.h"

#include "app/Forms.h"
#include "catalogue/Catalogue.h"
#include "core/AppIdentity.h"
#include "core/services/Services.h"
#include "windows/PictureBox.h"
#include "windows/Twips.h"
#include "windows/frmDisplay.h"
#include "windows/frmMain.h"

#include <QComboBox>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <utility>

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
    const QString question = QStringLiteral("Do you want to continue Tattva Vision Session?");
    const auto prepareQuestion = [&messages, &question] {
        messages.prepare(question, applicationTitle(), MessageIcon::None, MessageButtons::YesNo);
    };

    // "Yes" starts the next run here, in a loop: any number of answers keeps the stack flat.
    for (;;) {
        // The selection window is hidden, so its choice cannot change during a run.
        const TattwaSelection choice = windows.Main().selection();
        const auto &slots = choice.slotPictures;
        const auto last = std::find_if(slots.rbegin(), slots.rend(), [](const QPixmap &p) { return !p.isNull(); });
        for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
            if (gone())
                return; // abandoned: show nothing more, ask nothing
            if (slot->isNull())
                continue;
            self->picFullScreen->setPicture(*slot, choice.slotNames[std::size_t(slot - slots.begin())]);
            const auto seconds = qint16(catalogue::secondsForDuration(choice.durationPosition));
            // While the last symbol shows, the question is made ready, so that it comes on time.
            const bool lastSymbol = last != slots.rend() && slot == std::prev(last.base());
            if (seconds > 0)
                self->WaitSeconds(seconds, lastSymbol ? std::function<void()>(prepareQuestion) : nullptr);
        }
        if (windows.sessionWindowClosed || gone())
            return;

        const MessageAnswer answer =
            messages.show(question, applicationTitle(), MessageIcon::None, MessageButtons::YesNo);
        if (gone())
            return;
        if (answer != MessageAnswer::Yes) {
            self->Unload();
            return;
        }
    }
}

void frmFullScreen::WaitSeconds(qint16 seconds, const std::function<void()> &meanwhile)
{
    QPointer<frmFullScreen> self(this);
    ClockService &clock = services.clock;
    EventPump &events = services.events;
    const auto gone = [&self] { return !self || self->isUnloading(); };

    waitUntilExposed();
    if (gone())
        return;
    // A monotonic clock: a wait across midnight or a change of the system time ends on time. Each
    // dispatch sleeps until the next window event or the target, so the wait costs no processor.
    // It starts as the picture is drawn, so that drawing delays each picture alike, the first too.
    const double start = clock.monotonicSeconds();
    const double target = start + double(seconds);
    picFullScreen->repaint();
    // `meanwhile` waits until the picture has surely reached the screen, half a second at most.
    std::function<void()> pending = meanwhile;
    const double pendingAt = std::min(target, start + 0.5);
    while (clock.monotonicSeconds() < target) {
        events.processEventsUntil(pending ? pendingAt : target);
        if (gone())
            return;
        if (pending && clock.monotonicSeconds() >= pendingAt) {
            std::exchange(pending, nullptr)();
            if (gone())
                return;
        }
    }
}

void frmFullScreen::waitUntilExposed()
{
    QPointer<frmFullScreen> self(this);
    ClockService &clock = services.clock;
    const double giveUp = clock.monotonicSeconds() + 1.0;
    // First what is already pending, then in short sleeps that the window system's answer ends.
    double step = 0.0;
    while (self && !self->isUnloading() && windowHandle() && !windowHandle()->isExposed() &&
           clock.monotonicSeconds() < giveUp) {
        services.events.processEventsUntil(std::min(giveUp, clock.monotonicSeconds() + step));
        step = 0.01;
    }
}

void frmFullScreen::Form_Unload()
{
    // Never cancelled. A run still waiting sees the flag and ends without its question.
    forms.sessionWindowClosed = true;
    forms.Display().Show();
}

} // namespace kavora
