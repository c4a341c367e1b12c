#!/usr/bin/env bash
# The vendor's pages as a user reaches them: a menu item of the main window, the About window, the
# exit window shown by closing the main window, a referral typed into its form, and its "E&xit".
source "$KAVORA_E2E_LIB"

MAIN="Kavora Tattvas v1.15"

start_app
main=$(wait_window "$MAIN" 15) || fail "main window did not appear"
sleep 0.3

# Help > Online Help.
xdotool windowactivate --sync "$main" key --clearmodifiers alt+h
sleep 0.3
xdotool key --clearmodifiers o
wait_opened 1 || fail "Online Help reached no browser"
first=$(opened_addresses | sed -n 1p)
[[ $first =~ ^http://([^/]+)/kavora-free-tattvas/ssd\.php\?page=help-web-page$ ]] ||
    fail "Online Help opened '$first'"
host=${BASH_REMATCH[1]}

# Help > About Software: a dialog of 423 x 264 over the main window; Esc closes it.
xdotool key --clearmodifiers alt+h
sleep 0.3
xdotool key --clearmodifiers a
about=$(wait_window_sized "$MAIN" 423 264) || fail "About window did not appear"
xprop -id "$about" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG || fail "About window is no dialog"
shot web-about
xdotool key --clearmodifiers Escape
for _ in $(seq 100); do
    [ "$(count_windows "$MAIN")" -eq 1 ] && break
    sleep 0.05
done
wait_count "$MAIN" 1 || fail "Esc left the About window open"

# Closing the main window brings the exit window: topmost, focus on "E&xit".
wmctrl -c "$MAIN"
exitwin=$(wait_window_sized "$MAIN" 741 315) || fail "exit window did not appear"
alive "$APP_PID" || fail "closing the main window ended the program"
xprop -id "$exitwin" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "exit window is not kept on top"
sleep 0.3
shot web-exit

# The form, by keyboard from the focus on "E&xit": Check1, the icon, then the name box. (Letters outside
# ASCII are left to the widget tests: xdotool types them through a keymap change that races the program.)
xdotool key --clearmodifiers Tab Tab Tab
xdotool type --delay 20 'Ann & Bob #1'
xdotool key --clearmodifiers Tab Tab
xdotool type --delay 20 'ann@x.example'
# A space is refused with a box that must stand above the exit window, which stays on top.
xdotool key --clearmodifiers space
box=$(wait_window "Kavora Tattvas" 5) || fail "the space refusal showed no box"
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g')
box_at=$(grep -n -i -x "$(printf '0x%x' "$box")" <<<"$stacking" | cut -d: -f1)
exit_at=$(grep -n -i -x "$(printf '0x%x' "$exitwin")" <<<"$stacking" | cut -d: -f1)
[ -n "$box_at" ] && [ -n "$exit_at" ] && [ "$box_at" -gt "$exit_at" ] ||
    fail "the box lies below the exit window (stacking positions $box_at, $exit_at)"
shot web-exit-space-refused
xdotool key --clearmodifiers Return
wait_count "Kavora Tattvas" 0 || fail "the box stayed"
xdotool key --clearmodifiers Tab
xdotool type --delay 20 'bob@x.example'
xdotool key --clearmodifiers Tab
xdotool type --delay 20 'Zoe=1+1'
sleep 0.2
shot web-exit-form
xdotool key --clearmodifiers alt+n
wait_opened 2 || fail "the referral reached no browser"
expected="http://$host/kavora-free-tattvas/ssd.php?page=kavzen-refer-a-friend&taf1=Ann%20%26%20Bob%20%231"
expected+="&taf2=ann%40x.example&taf3=Your%20Message%0D%0A&taf4=Zoe%3D1%2B1&taf5=bob%40x.example"
expected+="&taf6=http%3A%2F%2F$host%2Fkavora-free-tattvas%2F"
referral=$(opened_addresses | sed -n 2p)
[ "$referral" = "$expected" ] || fail "referral address was '$referral'"
alive "$APP_PID" || fail "submitting ended the program"

xdotool key --clearmodifiers alt+x
wait_gone "$APP_PID" 10 || fail "E&xit did not end the program"
[ "$(opened_addresses | wc -l)" -eq 2 ] || fail "more pages opened than asked for"
