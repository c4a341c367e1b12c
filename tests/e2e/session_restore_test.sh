#!/usr/bin/env bash
# The session window restored through the window manager (openbox offers it, although the program asks
# for no maximise box): it takes its designed size of 686 x 493 and asks the window manager to keep it,
# so that neither the user nor a resize request changes it.
source "$KAVORA_E2E_LIB"

TITLE="Kavora Tattvas v1.15"

# geometry_of ID: "X Y WIDTH HEIGHT" of the window as xwininfo reports it (absolute position).
geometry_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
moved_from() { # ID "X Y": the window no longer stands at X Y
    local g
    g=$(geometry_of "$1") && [[ $g != "$2 "* ]]
}

start_app
main=$(wait_window "$TITLE" 15) || fail "main window did not appear"
click_client "$main" 200 111 434 # the first sub-tattva row
click_client "$main" 256 375 434 # Proceed
card=$(wait_window_sized "$TITLE" 634 - 10) || fail "the card did not appear"
click_client "$card" 236 415 490 # Start Session
session=$(wait_window_sized "$TITLE" 1024 - 10) || fail "no maximised session window"

wmctrl -i -r "$(printf '0x%08x' "$session")" -b remove,maximized_vert,maximized_horz
wait_window_sized "$TITLE" 686 493 10 >/dev/null || fail "restored, the session window is not 686 x 493: $(geometry_of "$session")"
shot session-restored

hints=$(xprop -id "$session" WM_NORMAL_HINTS)
grep -q "program specified minimum size: 686 by 493" <<<"$hints" &&
    grep -q "program specified maximum size: 686 by 493" <<<"$hints" ||
    fail "the window manager is not asked for a fixed size: $hints"
actions=$(xprop -id "$session" _NET_WM_ALLOWED_ACTIONS)
[[ $actions != *_NET_WM_ACTION_RESIZE* ]] || fail "the window manager still offers to resize it: $actions"

# A resize request, then a move: once the move shows, the window manager has dealt with both.
read -r x y _ < <(geometry_of "$session")
xdotool windowsize "$session" 900 700
xdotool windowmove "$session" $((x > 100 ? 10 : 200)) $((y > 100 ? 10 : 200))
wait_for 10 moved_from "$session" "$x $y" || fail "the window did not move: $(geometry_of "$session")"
read -r _ _ w h < <(geometry_of "$session")
[[ "$w $h" == "686 493" ]] || fail "a resize request made it $w x $h"
alive "$APP_PID" || fail "the program ended"
