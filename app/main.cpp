#include "DeploymentConfig.h"
#include "app/FontConfigWarmUp.h"
#include "app/Forms.h"
#include "app/QtMessageService.h"
#include "app/frmStartup.h"
#include "core/AppIdentity.h"
#include "core/SettingsStore.h"
#include "core/services/QtServices.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

bool displayAvailable()
{
    const auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// --help and --version answer on standard output and end the program before anything else happens:
// no window, no instance marker, no settings. Every other argument is ignored.
bool answeredCommandLine(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--help") {
            std::printf("Usage: %s [--help | --version]\n"
                        "Kavora Tattvas guides a Tattva vision exercise on the five classical elements.\n"
                        "It takes no other arguments; it keeps its one setting in\n"
                        "$XDG_CONFIG_HOME/KavoraFreeTattvas.conf and opens web pages through xdg-open.\n\n"
                        "  --help     show this text and exit\n"
                        "  --version  show the version and exit\n",
                        argv[0]);
            return true;
        }
        if (argument == "--version") {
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
    if (!displayAvailable()) {
        std::fprintf(stderr,
                     "KavoraFreeTattvas needs a graphical display, and none was found (DISPLAY and "
                     "WAYLAND_DISPLAY are unset).\n"
                     "Start it from a desktop session, or without one under a virtual display:\n"
                     "    xvfb-run -a %s\n",
                     argv[0]);
        return 2;
    }

    // The desktop's font configuration is read while the application connects to the display; done
    // before anything looks up a font, since a second reader would start over instead of waiting.
    kavora::FontConfigWarmUp fonts;
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    fonts.wait();
    // The program ends through EndApplication only; hiding the last window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    // Ties the windows to the installed desktop entry (and its icon) on Wayland.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kavora::deployment::appId));

    kavora::QtMessageService messages;
    kavora::QtPlatformServices platform;
    kavora::Services services = platform.services(messages);
    const QString appName = kavora::applicationNameFromPath(QCoreApplication::applicationFilePath());
    kavora::SettingsStore settings(QDir(services.files.configDirectory()).filePath(appName + QStringLiteral(".conf")));

    kavora::Forms forms(services, settings);
    forms.applicationName = appName;
    forms.Startup();
    return QApplication::exec();
}
