#!/usr/bin/env bash
# Start-up as a user meets it: the main window, the single-instance rule, a start after kill -9,
# two copies at once, and the end through the exit window.
source "$KAVORA_E2E_LIB"

MAIN="Kavora Tattvas v1.15"
BOX="Kavora Tattvas"

# Without any display the program explains itself instead of crashing.
set +e
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$BIN" 2>&1)
code=$?
set -e
[ "$code" -ne 0 ] || fail "started without a display"
grep -q "xvfb-run" <<<"$out" || fail "no hint about xvfb-run: $out"

start_app
first=$APP_PID
wait_window "$MAIN" 15 >/dev/null || fail "main window did not appear"
shot startup-main

# A second copy says so and ends; the first stays as it was.
start_app
second=$APP_PID
box=$(wait_window "$BOX" 15) || fail "second copy showed no message box"
wait_count "$MAIN" 1 || fail "second copy showed a main window"
shot startup-second-instance
xdotool windowactivate --sync "$box" key --clearmodifiers Return
wait_gone "$second" 10 || fail "second copy kept running"
alive "$first" || fail "first copy ended"
wait_count "$MAIN" 1 || fail "first copy's window changed"

# A copy killed outright leaves nothing behind that keeps the next start out.
kill -9 "$first"
wait_gone "$first" 5 || fail "kill -9 did not end it"
start_app
third=$APP_PID
wait_window "$MAIN" 15 >/dev/null || fail "no start after kill -9"
wait_count "$BOX" 0 || fail "a start after kill -9 was refused"

# Closing the main window shows the exit window; closing that ends the program. Both carry the
# same title, so each is closed by its window id.
main_id=$(wait_window "$MAIN" 5) || fail "no main window"
exit_id=$(close_for_exit_window "$main_id") || fail "closing the main window showed no exit window"
alive "$third" || fail "closing the main window ended the program at once"
wait_count "$MAIN" 1 || fail "the main window stayed on screen beside the exit window"
shot startup-exit-window
wmctrl -i -c "$(printf '0x%08x' "$exit_id")"
wait_gone "$third" 10 || fail "closing the exit window did not end the program"

# Two copies started at the same moment: exactly one runs.
start_app
a=$APP_PID
start_app
b=$APP_PID
box=$(wait_window "$BOX" 15) || fail "neither copy was refused"
wait_window "$MAIN" 15 >/dev/null || fail "no copy ran"
xdotool windowactivate --sync "$box" key --clearmodifiers Return
for _ in $(seq 200); do
    alive "$a" && alive "$b" || break
    sleep 0.05
done
if alive "$a" && alive "$b"; then fail "both copies run"; fi
if ! alive "$a" && ! alive "$b"; then fail "no copy runs"; fi
wait_count "$MAIN" 1 || fail "not exactly one main window"
echo "1 passed, 0 failed"
