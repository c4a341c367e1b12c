#include "DeploymentConfig.h"
#include "app/FontConfigWarmUp.h"
#include "app/Forms.h"
#include "app/Platform.h"
#include "app/QtMessageService.h"
#include "app/frmStartup.h"
#include "core/AppIdentity.h"
#include "core/SettingsStore.h"
#include "core/services/QtServices.h"

#include <QApplication>

#include <cstdio>
#include <string_view>

namespace {

// --help and --version answer on standard output and end the program before anything else happens:
// no window, no instance marker, no settings. Every other argument is ignored.
bool answeredCommandLine(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--help") {
            kavora::platform::prepareConsoleOutput();
            std::printf("Usage: %s [--help | --version]\n"
                        "Kavora Tattvas guides a Tattva vision exercise on the five classical elements.\n"
                        "It takes no other arguments; %s\n\n"
                        "  --help     show this text and exit\n"
                        "  --version  show the version and exit\n",
                        argv[0], kavora::platform::whereSettingsAndPagesGo());
            return true;
        }
        if (argument == "--version") {
            kavora::platform::prepareConsoleOutput();
            std::printf("Kavora Tattvas %s\n", KAVORA_VERSION);
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (answeredCommandLine(argc, argv))
        return 0;
    if (!kavora::platform::displayAvailable(argv[0]))
        return 2;

    // The desktop's font configuration is read while the application connects to the display; done
    // before anything looks up a font, since a second reader would start over instead of waiting.
    kavora::FontConfigWarmUp fonts;
    QApplication app(argc, argv);
    kavora::platform::setStyle();
    fonts.wait();
    // The program ends through EndApplication only; hiding the last window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    // Ties the windows to the installed desktop entry (and its icon) on Wayland.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kavora::deployment::appId));

    kavora::QtMessageService messages;
    kavora::QtPlatformServices platform;
    kavora::Services services = platform.services(messages);
    const QString appName = kavora::applicationNameFromPath(QCoreApplication::applicationFilePath());
    kavora::SettingsStore settings(kavora::settingsLocation(services.files.configDirectory(), appName));

    kavora::Forms forms(services, settings);
    forms.applicationName = appName;
    forms.Startup();
    return QApplication::exec();
}
