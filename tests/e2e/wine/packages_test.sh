#!/usr/bin/env bash
# The Windows packages under Wine, on the private X server and window manager of the end-to-end tests
# (../lib.sh), in a Wine prefix of their own. The program from the portable .zip: its selection window
# comes, a marked row and "Proceed" show the card, Esc shows the exit window, "E&xit" ends the process;
# the reminder date is in the registry where the design's platform keeps it, in the original program's
# text; a second start while one runs says "Application is already running" and ends. The installer
# installs silently, per user; the installed program starts; its uninstaller removes what was installed.
#
# Usage: tests/e2e/wine/packages_test.sh [BUILD_DIR]   (default build-windows, which
# scripts/build-windows.sh fills). Needs wine64 besides the tools of the end-to-end tests.
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../../build-windows}" && pwd)
# The program is started through a wrapper made once the work folder exists.
export KAVORA_BIN=${KAVORA_BIN:-wine-wrapper} KAVORA_E2E_LIB=${KAVORA_E2E_LIB:-$here/../lib.sh}
source "$KAVORA_E2E_LIB"

source "$here/wine.sh"
find_wine || fail "no Wine to run the Windows build with"
zip=$(ls "$build"/KavoraTattvas-*-windows-x64.zip 2>/dev/null | head -n1)
setup=$(ls "$build"/KavoraTattvas-*-windows-x64-setup.exe 2>/dev/null | head -n1)
[ -n "$zip" ] && [ -n "$setup" ] || fail "no packages in $build: run scripts/build-windows.sh"

TITLE="Kavora Tattvas v1.15"
BOX="Kavora Tattvas"

export WINEPREFIX=$E2E_WORK/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WINEPATH QT_PLUGIN_PATH
# Wine's server outlives the programs for a while: it goes before the work folder does.
trap 'status=$?; set +e; "$WINESERVER" -k 2>/dev/null; (exit $status); e2e_cleanup' EXIT
"$WINE" wineboot -i >"$E2E_WORK/wineboot.log" 2>&1 || fail "wineboot failed: $(tail -n3 "$E2E_WORK/wineboot.log")"
"$WINESERVER" -w

mkdir -p "$E2E_WORK/portable"
(cd "$E2E_WORK/portable" && unzip -q "$zip")
program=$(ls "$E2E_WORK"/portable/*/KavoraFreeTattvas.exe)
use_program() {
    printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$WINE" "$1" >"$E2E_WORK/KavoraFreeTattvas"
    chmod +x "$E2E_WORK/KavoraFreeTattvas"
    BIN=$E2E_WORK/KavoraFreeTattvas
}
use_program "$program"

# --- the portable program ------------------------------------------------------------------------

start_app
first=$APP_PID
main=$(wait_window_sized "$TITLE" 601 - 60) || fail "the selection window did not come (601 wide)"
echo "ok   the selection window: $(xwininfo -id "$main" | awk '/Width|Height/ { printf "%s ", $2 }')"
shot wine-selection

# The registry holds today's date, as the original program's text on a Western European system: each
# character of the ISO date moved by 85 in code page 1252 ("2" is "‡", "-" is "‚").
declare -A shifted=([0]=… [1]=† [2]=‡ [3]=ˆ [4]=‰ [5]=Š [6]=‹ [7]=Œ [8]=$'\u008d' [9]=Ž [-]=‚)
today=$(date +%F)
expected=
for ((i = 0; i < ${#today}; i++)); do expected+=${shifted[${today:i:1}]}; done
key='HKEY_CURRENT_USER\Software\VB and VBA Program Settings\KavoraFreeTattvas\Settings'
"$WINE" regedit /E 'C:\settings.reg' "$key" 2>/dev/null || fail "no registry key $key"
stored=$(iconv -f UTF-16 -t UTF-8 "$WINEPREFIX/drive_c/settings.reg" | tr -d '\r' | grep '^"™ÊÇ¶É¾ÄÃ"=' || true)
[ "$stored" = "\"™ÊÇ¶É¾ÄÃ\"=\"$expected\"" ] || fail "the registry holds '$stored', not today's date ($today)"
echo "ok   the reminder date in $key"

# A second copy says so and ends; the first stays.
start_app
second=$APP_PID
box=$(wait_window "$BOX" 60) || fail "a second copy showed no message box"
shot wine-second-copy
activate "$box" || fail "could not activate the message box"
xdotool key --clearmodifiers Return
wait_gone "$second" 20 || fail "the second copy kept running"
alive "$first" || fail "the first copy ended"
echo "ok   a second copy: \"Application is already running\", then it ends"

# A marked row and "Proceed": the card. Esc: the exit window. "E&xit": the end.
# Wine takes a click on an inactive window as its activation alone: the window is activated first.
activate "$main" || fail "could not activate the selection window"
click_client "$main" 200 111 434 # the first sub-tattva row
click_client "$main" 256 375 434 # Proceed
card=$(wait_window_sized "$TITLE" 634 - 20) || fail "Proceed showed no card (634 wide)"
shot wine-card
activate "$card" || fail "could not activate the card"
xdotool key --clearmodifiers Escape
exit_window=$(wait_window_sized "$TITLE" 741 315 20) || fail "Esc on the card showed no exit window (741 x 315)"
shot wine-exit-window
activate "$exit_window" || fail "could not activate the exit window"
xdotool key --clearmodifiers alt+x
wait_gone "$first" 20 || fail "E&xit did not end the program"
echo "ok   Proceed shows the card, Esc the exit window, E&xit ends the program"

# --- the installer ---------------------------------------------------------------------------------

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\KavoraTattvas'
programs_before=$(find "$WINEPREFIX/drive_c/users" -maxdepth 4 -path "*/AppData/Local/Programs" | head -n1)
"$WINE" "$setup" /S || fail "the installer failed ($?)"
"$WINESERVER" -w
installed=$(find "$WINEPREFIX/drive_c/users" -path "*/Programs/Kavora Tattvas/KavoraFreeTattvas.exe" | head -n1)
[ -n "$installed" ] || fail "the installer put no KavoraFreeTattvas.exe under the user's programs"
folder=$(dirname "$installed")
shortcut=$(find "$WINEPREFIX/drive_c/users" -path "*/Start Menu/Programs/Kavora Tattvas.lnk" | head -n1)
[ -n "$shortcut" ] || fail "no Start-menu entry"
"$WINE" reg query "$uninstall_key" >/dev/null 2>&1 || fail "not in the list of installed programs"
echo "ok   installed in ${folder#"$WINEPREFIX/"}, with a Start-menu entry"

use_program "$installed"
start_app
wait_window_sized "$TITLE" 601 - 60 >/dev/null || fail "the installed program showed no selection window"
stop_app
"$WINESERVER" -w
echo "ok   the installed program starts"

# The uninstaller runs from a copy of itself in the temporary folder, so that it can remove itself:
# its end is seen in what it leaves.
"$WINE" "$folder/Uninstall.exe" /CurrentUser /S || fail "the uninstaller failed ($?)"
# The programs folder goes with it where the installation made it.
programs=$(dirname "$folder")
[ -n "$programs_before" ] || programs_before=none
uninstalled() {
    [ ! -e "$folder" ] && [ ! -e "$shortcut" ] && { [ "$programs_before" != none ] || [ ! -e "$programs" ]; } &&
        ! "$WINE" reg query "$uninstall_key" >/dev/null 2>&1 && ! "$WINE" reg query "$key" >/dev/null 2>&1
}
wait_for 60 uninstalled ||
    fail "after uninstalling: $( (find "$folder" "$shortcut" "$programs" -maxdepth 0 2>/dev/null || true) | tr '\n' ' ')" \
        "$("$WINE" reg query "$uninstall_key" 2>/dev/null | tr -d '\r' | head -n3)" \
        "$("$WINE" reg query "$key" 2>/dev/null | tr -d '\r' | head -n3)"
echo "ok   the uninstaller leaves nothing: the program, its Start-menu entry, its entry in the installed" \
    "programs, the reminder date and the programs folder it made are gone"
