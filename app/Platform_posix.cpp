/*
 * Supplies the Linux side of start-up: standard output needs no preparation, a display counts as
 * present when any of three environment variables is set, and the windows use the Fusion style.
 */
#include "app/Platform.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace kavora::platform {

void prepareConsoleOutput() {}

const char *whereSettingsAndPagesGo()
{
    return "it keeps its one setting in\n"
           "$XDG_CONFIG_HOME/KavoraFreeTattvas.conf and opens web pages through xdg-open.";
}

bool displayAvailable(const char *program)
{
    // A variable that is unset and one set to an empty string both count as not set.
    const auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    // QT_QPA_PLATFORM counts on its own, because an explicitly chosen Qt platform may need neither
    // display variable.
    if (set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY"))
        return true;
    std::fprintf(stderr,
                 "KavoraFreeTattvas needs a graphical display, and none was found (DISPLAY and "
                 "WAYLAND_DISPLAY are unset).\n"
                 "Start it from a desktop session, or without one under a virtual display:\n"
                 "    xvfb-run -a %s\n",
                 program);
    return false;
}

void setStyle()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
}

} // namespace kavora::platform
