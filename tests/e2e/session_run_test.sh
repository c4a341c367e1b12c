#!/usr/bin/env bash
# A vision session as a user meets it: from the selection through the card to the black session
# window, its symbol for ten seconds at almost no processor cost, the question, "No" back to the
# card; then a session closed in mid-run, which brings the card back and asks nothing.
source "$KAVORA_E2E_LIB"

TITLE="Kavora Tattvas v1.15"
BOX="Kavora Tattvas"

# click WINDOW X Y CLIENT_HEIGHT: a click at (X, Y) of the window's client area, below its menu bar.
click() {
    local id=$1 x=$2 y=$3 client=$4
    eval "$(xdotool getwindowgeometry --shell "$id")"
    xdotool mousemove --window "$id" "$x" $((HEIGHT - client + y)) click 1
}

# Processor time the program has used, in clock ticks (user + system).
cpu_ticks() {
    sed 's/^.*) //' "/proc/$APP_PID/stat" | awk '{ print $12 + $13 }'
}

now() {
    date +%s.%N
}

start_app
main=$(wait_window "$TITLE" 15) || fail "main window did not appear"
# Mark the first sub-tattva row (list at 160, 104 of the client area), then "Proceed".
click "$main" 200 111 434
click "$main" 256 375 434
card=$(wait_window_sized "$TITLE" 634 - 10) || fail "the card did not appear"
wait_count "$TITLE" 1 || fail "the selection window stayed on screen"
shot session-card

# "Start Session" (at 24 + 212, 400 + 15 of the client area).
started=$(now)
click "$card" 236 415 490
session=$(wait_window_sized "$TITLE" 1024 - 10) || fail "no maximised session window"
wait_count "$TITLE" 1 || fail "the card stayed on screen during the session"
ticks_before=$(cpu_ticks)

# The symbol replaces the dark purple box: no #280F4F left, something drawn within 122 x 122.
sleep 1
import -window "$session" "$E2E_WORK/session.png"
shot session-symbol
purple=$(convert "$E2E_WORK/session.png" -fill black +opaque '#280F4F' -fill white -opaque '#280F4F' \
    -format '%[fx:round(mean*w*h)]' info:)
[ "$purple" -eq 0 ] || fail "the empty picture box shows ($purple purple pixels)"
drawn=$(convert "$E2E_WORK/session.png" -bordercolor black -border 1 -trim -format '%w %h' info:)
w=${drawn% *}
h=${drawn#* }
[ "$w" -le 122 ] && [ "$h" -le 122 ] && [ "$w" -ge 60 ] && [ "$h" -ge 60 ] ||
    fail "no symbol in the session window (drawn area $w x $h)"

question=$(wait_window "$BOX" 30) || fail "the question did not come"
asked=$(now)
ticks_after=$(cpu_ticks)
shot session-question
waited=$(awk -v a="$asked" -v s="$started" 'BEGIN { printf "%.3f", a - s }')
echo "question after $waited s; processor: $((ticks_after - ticks_before)) ticks of $(getconf CLK_TCK) per second"
awk -v w="$waited" 'BEGIN { exit !(w >= 10 && w < 20) }' || fail "the symbol stayed $waited s instead of 10"
# Sleeping, not polling: well under half a second of processor for the whole symbol.
[ $((ticks_after - ticks_before)) -lt $(($(getconf CLK_TCK) / 2)) ] || fail "the wait kept the processor busy"

# "No": the card again, unchanged in size and place, and only the card.
xdotool windowactivate --sync "$question" key --clearmodifiers alt+n
card=$(wait_window_sized "$TITLE" 634 - 10) || fail "no card after No"
for _ in $(seq 100); do
    [ "$(count_windows "$TITLE")" -eq 1 ] && [ "$(count_windows "$BOX")" -eq 0 ] && break
    sleep 0.05
done
wait_count "$TITLE" 1 || fail "after No, more than the card is on screen"
wait_count "$BOX" 0 || fail "the question stayed"

# A session closed in mid-run: the card is back at once, and no question follows.
click "$card" 236 415 490
session=$(wait_window_sized "$TITLE" 1024 - 10) || fail "no second session window"
sleep 2
wmctrl -c "$TITLE"
wait_window_sized "$TITLE" 634 - 3 >/dev/null || fail "closing the session did not bring the card back at once"
sleep 12
wait_count "$BOX" 0 || fail "the abandoned run asked its question"
wait_count "$TITLE" 1 || fail "after closing the session, more than the card is on screen"
alive "$APP_PID" || fail "the program ended"
shot session-closed
