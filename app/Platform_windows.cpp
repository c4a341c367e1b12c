#include "app/Platform.h"

#include <cstdio>

#include <windows.h>

namespace kavora::platform {

void prepareConsoleOutput()
{
    const HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if (out && out != INVALID_HANDLE_VALUE && ::GetFileType(out) != FILE_TYPE_UNKNOWN)
        return; // sent to a file or a pipe, which standard output writes to already
    if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
}

const char *whereSettingsAndPagesGo()
{
    return "it keeps its one setting in the registry under\n"
           "HKEY_CURRENT_USER\\Software\\VB and VBA Program Settings\\KavoraFreeTattvas\n"
           "and opens web pages in the default browser.";
}

// Windows always has a desktop for a program with windows.
bool displayAvailable(const char *)
{
    return true;
}

// Qt's default on Windows is the system's style.
void setStyle() {}

} // namespace kavora::platform
