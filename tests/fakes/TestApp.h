#pragma once

#include "app/Forms.h"
#include "app/frmStartup.h"
#include "core/SettingsStore.h"
#include "tests/fakes/FakeServices.h"
#include "windows/frmExit.h"
#include "windows/frmMain.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

namespace kavora::test {

// The whole program on fake services, with its files in a temporary directory.
struct TestApp {
    QTemporaryDir dir;
    FakeServices fakes;
    Services services = fakes.services();
    SettingsStore settings{dir.filePath(QStringLiteral("config/KavoraFreeTattvas.conf"))};
    Forms forms{services, settings};

    TestApp()
    {
        fakes.files.config = dir.filePath(QStringLiteral("config"));
        fakes.files.runtime = dir.filePath(QStringLiteral("run"));
        QDir().mkpath(fakes.files.runtime);
        forms.applicationName = QStringLiteral("KavoraFreeTattvas");
    }

    ~TestApp() { flushDeletes(); }

    // Runs the start-up sequence, as the program's start does.
    void start()
    {
        forms.Startup();
        QCoreApplication::processEvents();
    }

    // Starts, then closes the selection window: the exit window as the user first meets it.
    frmExit &showExitWindow()
    {
        start();
        forms.Main().close();
        return forms.Exit();
    }

    // Destroys the windows that unloads left for later, as the event loop would.
    static void flushDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // The names of the top-level windows that are on screen.
    static QStringList visibleWindows()
    {
        QStringList names;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->isWindow() && !w->objectName().isEmpty())
                names << w->objectName();
        }
        names.sort();
        return names;
    }
};

} // namespace kavora::test
