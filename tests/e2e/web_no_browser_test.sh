#!/usr/bin/env bash
# Without any xdg-open (or other browser) on PATH, the page items do nothing visible and the program
# goes on as before.
source "$KAVORA_E2E_LIB"

MAIN="Kavora Tattvas v1.15"

windows_on_screen() {
    wmctrl -l | awk '{ $1 = $2 = $3 = ""; print }' | sort
}

# The program alone is started with a PATH that holds no browser of any kind.
mkdir -p "$E2E_WORK/empty"
unset BROWSER DEFAULT_BROWSER
PATH=$E2E_WORK/empty start_app
main=$(wait_window "$MAIN" 15) || fail "main window did not appear"
sleep 0.3
before=$(windows_on_screen)

xdotool windowactivate --sync "$main" key --clearmodifiers alt+h
sleep 0.3
xdotool key --clearmodifiers o
sleep 0.3
xdotool key --clearmodifiers alt+d
sleep 1.5

alive "$APP_PID" || fail "a page item without a browser ended the program"
[ "$(windows_on_screen)" = "$before" ] || fail "a page item without a browser changed the screen: $(windows_on_screen)"
[ "$(opened_addresses | wc -l)" -eq 0 ] || fail "an address reached the recorder that is not on the program's PATH"
shot web-no-browser

# Still working: closing the main window shows the exit window, whose "E&xit" ends the program.
close_for_exit_window "$main" >/dev/null || fail "exit window did not appear"
wait_count "$MAIN" 1 || fail "more than the exit window on screen"
sleep 0.3
xdotool key --clearmodifiers alt+x
wait_gone "$APP_PID" 10 || fail "E&xit did not end the program"
