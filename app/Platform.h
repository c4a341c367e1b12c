#pragma once

// What the start of the program does differently on Linux (Platform_posix.cpp) and on Windows
// (Platform_windows.cpp); nothing else in app/ knows which it runs on.
namespace kavora::platform {

// Readies standard output for --help and --version. A Windows program with windows has none of its
// own: it writes where its output was sent, or to the console of the command line that started it.
void prepareConsoleOutput();

// The part of --help that says where the setting lives and how web pages are opened.
const char *whereSettingsAndPagesGo();

// False, after saying why on standard error, when there is no display for the windows.
bool displayAvailable(const char *program);

// The style the windows are drawn in, set once the application exists: Fusion on Linux, whatever the
// desktop's theme; the system's own on Windows, where the design was drawn.
void setStyle();

} // namespace kavora::platform
