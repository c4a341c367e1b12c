#pragma once

#include "app/Forms.h"
#include "app/frmStartup.h"
#include "core/SettingsStore.h"
#include "tests/fakes/FakeServices.h"
#include "tests/support/TemporarySettings.h"
#include "tests/support/WidgetSuite.h"
#include "windows/CheckListBox.h"
#include "windows/EtchedFrame.h"
#include "windows/Label.h"
#include "windows/PictureBox.h"
#include "windows/frmAbout.h"
#include "windows/frmDisplay.h"
#include "windows/frmExit.h"
#include "windows/frmFullScreen.h"
#include "windows/frmMain.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <initializer_list>

namespace kavora::test {

// The whole program on fake services, with its files in a temporary directory and settings of its own.
struct TestApp {
    QTemporaryDir dir;
    FakeServices fakes;
    Services services = fakes.services();
    TemporarySettings settingsPlace;
    SettingsStore settings{settingsPlace.location()};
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

    // Chooses a tattva, marks rows and a duration position in the selection window, then presses
    // "Proceed": the card is on screen afterwards.
    frmDisplay &proceed(int tattva, std::initializer_list<int> rows, int duration = 0)
    {
        frmMain &main = forms.Main();
        main.setTattwaListIndex(tattva);
        for (int row : rows)
            main.lstSubTattwaElement->setMarked(row, true);
        main.cmbTimeDuration->setCurrentIndex(duration);
        main.cmdNext->click();
        QCoreApplication::processEvents();
        return forms.Display();
    }

    // Starts, then closes the selection window: the exit window as the user first meets it.
    frmExit &showExitWindow()
    {
        start();
        forms.Main().close();
        return forms.Exit();
    }

    // Opens a window as the user reaches it: the selection with "Vayu in Akasha" marked, Tejas's card with
    // "Akasha in Tejas" and "Apas in Tejas" marked, the About window from the menu, the exit window after
    // closing the selection.
    Form &reach(FormId id)
    {
        if (id == FormId::Exit)
            return showExitWindow();
        start();
        switch (id) {
        case FormId::Display:
            return proceed(1, {0, 2});
        case FormId::About:
            operate(&forms.Main(), QStringLiteral("mnuAbout"));
            return forms.About();
        default:
            forms.Main().lstSubTattwaElement->setMarked(1, true);
            return forms.Main();
        }
    }

    // The window of that id, loaded when it is not.
    Form &form(FormId id)
    {
        switch (id) {
        case FormId::Startup:
            return forms.Startup();
        case FormId::Main:
            return forms.Main();
        case FormId::Display:
            return forms.Display();
        case FormId::FullScreen:
            return forms.FullScreen();
        case FormId::About:
            return forms.About();
        case FormId::Exit:
            break;
        }
        return forms.Exit();
    }
};

} // namespace kavora::test
