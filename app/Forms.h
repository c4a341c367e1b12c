#pragma once

#include "app/Form.h"
#include "core/InstanceGuard.h"
#include "core/services/Services.h"

#include <QList>
#include <QPointer>

#include <array>
#include <memory>

namespace kavora {

class frmStartup;
class frmMain;
class frmDisplay;
class frmFullScreen;
class frmAbout;
class frmExit;
class SettingsStore;

// Message boxes that stay silent once the program is ending: an unload handler that runs inside
// EndApplication must not stop the end with a box that waits for an answer. A silenced question
// reads as "No".
class EndingMessageGate final : public MessageService {
public:
    EndingMessageGate(MessageService &inner, const bool &ending) : inner(inner), ending(ending) {}
    MessageAnswer show(const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons) override;
    void prepare(const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons) override;

private:
    MessageService &inner;
    const bool &ending;
};

// The window model: one instance per window, loaded on first reference, destroyed on unload,
// and the list of loaded windows in load order.
class Forms {
public:
    Forms(Services &services, SettingsStore &settings);
    ~Forms();
    Forms(const Forms &) = delete;
    Forms &operator=(const Forms &) = delete;

    // Each reference loads the window when it is not loaded.
    frmStartup &Startup();
    frmMain &Main();
    frmDisplay &Display();
    frmFullScreen &FullScreen();
    frmAbout &About();
    frmExit &Exit();

    bool isLoaded(FormId id) const;
    QList<Form *> loadedInOrder() const;

    void show(Form &form);
    void showModal(Form &form);
    void hide(Form &form);
    void unload(Form &form);

    // Unloads every loaded window in load order, releases the single-instance marker, then ends the
    // process. Final: a handler that runs meanwhile can neither keep the program alive, nor show a
    // window or a box.
    void EndApplication();

    // The start-up sequence runs once per process, however often the start-up window is loaded.
    // True for the first call only.
    bool beginStartupSequence();
    // Takes the per-user single-instance marker for the rest of the process.
    InstanceGuard::Result takeInstanceMarker();

    SettingsStore &settings() { return settingsStore; }

    // The program file's base name: names the single-instance marker.
    QString applicationName = QStringLiteral("KavoraFreeTattvas");

    // Set when the session window unloads, cleared when a session starts.
    bool sessionWindowClosed = false;

private:
    template <class W> W &get(FormId id);

    bool ending = false;
    EndingMessageGate messageGate;
    // What the windows are given: the program's services with the gated message boxes.
    Services services;
    SettingsStore &settingsStore;
    std::unique_ptr<InstanceGuard> instanceMarker;
    bool startupSequenceBegun = false;
    std::array<QPointer<Form>, 6> instances;
    QList<QPointer<Form>> loadOrder;
};

} // namespace kavora
