#include "app/Forms.h"

#include "app/frmStartup.h"
#include "core/services/Services.h"
#include "windows/frmAbout.h"
#include "windows/frmDisplay.h"
#include "windows/frmExit.h"
#include "windows/frmFullScreen.h"
#include "windows/frmMain.h"

#include <QTimer>

namespace kavora {

MessageAnswer EndingMessageGate::show(const QString &text, const QString &title, MessageIcon icon,
                                      MessageButtons buttons)
{
    if (ending)
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    return inner.show(text, title, icon, buttons);
}

void EndingMessageGate::prepare(const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons)
{
    if (!ending)
        inner.prepare(text, title, icon, buttons);
}

Forms::Forms(Services &services, SettingsStore &settings)
    : messageGate(services.messages, ending), services{messageGate,      services.browser, services.clock,
                                                       services.events,  services.random,  services.screen,
                                                       services.process, services.files},
      settingsStore(settings)
{
}

Forms::~Forms()
{
    for (QPointer<Form> &instance : instances)
        delete instance.data();
}

template <class W> W &Forms::get(FormId id)
{
    QPointer<Form> &slot = instances[std::size_t(id)];
    if (!slot) {
        auto *window = new W(*this, services);
        slot = window;
        loadOrder.append(window);
        static_cast<Form *>(window)->Form_Load();
        // Form_Load may have unloaded the window again (a refused start does).
        if (!slot)
            return *window;
    }
    return static_cast<W &>(*slot);
}

frmStartup &Forms::Startup()
{
    return get<frmStartup>(FormId::Startup);
}

frmMain &Forms::Main()
{
    return get<frmMain>(FormId::Main);
}

frmDisplay &Forms::Display()
{
    return get<frmDisplay>(FormId::Display);
}

frmFullScreen &Forms::FullScreen()
{
    return get<frmFullScreen>(FormId::FullScreen);
}

frmAbout &Forms::About()
{
    return get<frmAbout>(FormId::About);
}

frmExit &Forms::Exit()
{
    return get<frmExit>(FormId::Exit);
}

bool Forms::isLoaded(FormId id) const
{
    const QPointer<Form> &slot = instances[std::size_t(id)];
    return slot && !slot->unloading;
}

QList<Form *> Forms::loadedInOrder() const
{
    QList<Form *> loaded;
    for (const QPointer<Form> &window : loadOrder) {
        if (window && !window->unloading)
            loaded.append(window.data());
    }
    return loaded;
}

bool Forms::beginStartupSequence()
{
    if (startupSequenceBegun)
        return false;
    startupSequenceBegun = true;
    return true;
}

InstanceGuard::Result Forms::takeInstanceMarker()
{
    if (!instanceMarker)
        instanceMarker = std::make_unique<InstanceGuard>(services.files.runtimeDirectory(), applicationName);
    return instanceMarker->acquire();
}

void Forms::show(Form &form)
{
    // Nothing comes on screen once the program is ending.
    if (form.unloading || ending)
        return;
    const bool wasVisible = form.isVisible();
    form.show();
    form.raise();
    form.activateWindow();
    if (!wasVisible) {
        // The window becomes active once the handler that showed it has returned.
        QTimer::singleShot(0, &form, [window = QPointer<Form>(&form)] {
            if (window && !window->unloading && window->isVisible())
                window->Form_Activate();
        });
    }
}

void Forms::showModal(Form &form)
{
    if (form.unloading || ending)
        return;
    QPointer<Form> window(&form);
    form.setWindowModality(Qt::ApplicationModal);
    show(form);
    services.events.runModal(&form, [window] { return !window || window->unloading; });
}

void Forms::hide(Form &form)
{
    form.hide();
}

void Forms::unload(Form &form)
{
    if (form.unloading)
        return;
    form.unloading = true;
    form.Form_Unload();
    QPointer<Form> &slot = instances[std::size_t(form.id)];
    if (slot == &form)
        slot = nullptr;
    loadOrder.removeAll(QPointer<Form>(&form));
    form.hide();
    // Unloads often start inside a handler of the same window: destroy it once that has returned.
    form.deleteLater();
}

void Forms::EndApplication()
{
    if (ending)
        return; // the call already under way ends the process
    ending = true;
    // Unload handlers may load or show a window again (the exit window does): keep going until
    // nothing is loaded. The bound only protects against a handler that reloads forever.
    for (int pass = 0; pass < 64; ++pass) {
        const QList<Form *> loaded = loadedInOrder();
        if (loaded.isEmpty())
            break;
        unload(*loaded.first());
    }
    for (Form *window : loadedInOrder())
        window->hide();
    // The process ends without running destructors: give the marker up here, on every normal end.
    if (instanceMarker)
        instanceMarker->release();
    services.process.endProcess();
}

} // namespace kavora
