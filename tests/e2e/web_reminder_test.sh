#!/usr/bin/env bash
# The update reminder across starts: the first run stores today quietly; a stored date a long time
# back brings the question before the main window, and Yes opens the download page and stores today;
# the next start asks nothing.
source "$KAVORA_E2E_LIB"

MAIN="Kavora Tattvas v1.15"
BOX="Kavora Tattvas"
SETTINGS=$XDG_CONFIG_HOME/KavoraFreeTattvas.conf

# Ends the program through its own windows: close the main window, then "E&xit".
leave() {
    local main
    main=$(wait_window "$MAIN" 10) || fail "no main window to close"
    close_for_exit_window "$main" >/dev/null || fail "exit window did not appear"
    sleep 0.3
    xdotool key --clearmodifiers alt+x
    wait_gone "$APP_PID" 10 || fail "the program did not end"
}

# The settings file's form of a value: each character shifted by 85 and written as \xHH.
encoded() {
    local text=$1 i code
    for ((i = 0; i < ${#text}; i++)); do
        printf -v code '%d' "'${text:i:1}"
        printf '\\x%02X' $((code + 85))
    done
}

start_app
wait_window "$MAIN" 15 >/dev/null || fail "first run: main window did not appear"
wait_count "$BOX" 0 || fail "first run asked about updates"
[ -s "$SETTINGS" ] || fail "first run stored no date"
leave
first_run=$(cat "$SETTINGS")

# The stored value, replaced with a date more than a year back (ISO 8601 reads in every locale).
old=$(encoded 2020-01-01)
sed -i -E "/^[^#[][^=]*=/ s/=.*/=${old//\\/\\\\}/" "$SETTINGS"
[ "$(cat "$SETTINGS")" != "$first_run" ] || fail "could not store an old date"

start_app
box=$(wait_window "$BOX" 15) || fail "no question after an old date"
wait_count "$MAIN" 0 || fail "the main window came before the question"
shot web-reminder
xdotool windowactivate --sync "$box" key --clearmodifiers Return
wait_opened 1 || fail "Yes opened no page"
[[ $(opened_addresses) =~ ^http://[^/]+/kavora-free-tattvas/ssd\.php\?page=download-web-page$ ]] ||
    fail "Yes opened '$(opened_addresses)'"
wait_window "$MAIN" 15 >/dev/null || fail "main window did not follow the question"
[ "$(cat "$SETTINGS")" = "$first_run" ] || fail "today was not stored again"
leave

# Today is stored: no question.
start_app
wait_window "$MAIN" 15 >/dev/null || fail "third run: main window did not appear"
sleep 0.5
wait_count "$BOX" 0 || fail "asked again on the same day"
leave
[ "$(opened_addresses | wc -l)" -eq 1 ] || fail "a page opened that nobody asked for"
