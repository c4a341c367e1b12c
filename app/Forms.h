#pragma once

#include "app/Form.h"

#include <QList>
#include <QPointer>

#include <array>

namespace kavora {

class frmStartup;
class frmMain;
class frmDisplay;
class frmFullScreen;
class frmAbout;
class frmExit;
class SettingsStore;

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
    Form &form(FormId id);

    bool isLoaded(FormId id) const;
    QList<Form *> loadedInOrder() const;

    void show(Form &form);
    void showModal(Form &form);
    void hide(Form &form);
    void unload(Form &form);

    // Unloads every loaded window in load order, then ends the process. Final: a handler that runs
    // meanwhile can neither keep the program alive nor leave a window on screen.
    void EndApplication();
    bool isEnding() const { return ending; }

    SettingsStore &settings() { return settingsStore; }

    // The program file's base name: names the single-instance marker.
    QString applicationName = QStringLiteral("KavoraFreeTattvas");

    // Set when the session window unloads, cleared when a session starts.
    bool sessionWindowClosed = false;

private:
    template <class W> W &get(FormId id);

    Services &services;
    SettingsStore &settingsStore;
    std::array<QPointer<Form>, 6> instances;
    QList<QPointer<Form>> loadOrder;
    bool ending = false;
};

} // namespace kavora
