#!/usr/bin/env bash
# The typical run by keyboard alone, as a blind person hears it from Orca, the screen reader: the
# tattva chosen in "Choose The Tattva", the duration on reaching "Set Time Duration" and on each
# change, a sub-tattva row's mark as the focus reaches it and as Space changes it, through the card,
# the session and its question to the exit window. Orca runs with its speech off on a private session
# bus; every `SPEECH OUTPUT:` line of its debug log is what the person would hear.

# What the test needs beside the usual tools; without it, it says why and is skipped (77).
for entry in orca:orca dbus-daemon:dbus-daemon dbus-send:dbus-bin script:bsdutils flock:util-linux; do
    if ! command -v "${entry%%:*}" >/dev/null 2>&1; then
        echo "SKIP: ${entry%%:*} is not installed (Debian package ${entry#*:}; scripts/setup.sh installs it)"
        exit 77
    fi
done
if [ ! -e /usr/share/dbus-1/services/org.a11y.Bus.service ]; then
    echo "SKIP: no accessibility bus launcher (Debian package at-spi2-core; scripts/setup.sh installs it)"
    exit 77
fi

source "$KAVORA_E2E_LIB"

TITLE="Kavora Tattvas v1.15"
EXIT_WIDTH=741 # the exit window's client width

# Orca starts only while no other Orca of the same user runs (with --replace it would kill every other
# one, which this test must not do). Runs of this test take turns; an Orca that is not this test's is
# waited for, and skips the test if it stays.
exec 9>"${TMPDIR:-/tmp}/kavora-screen-reader-test.lock"
flock -w 600 9 || fail "another run of this test kept its lock for 10 minutes"
other_orca() { pgrep -u "$(id -u)" -x orca >/dev/null; }
if other_orca && ! wait_for 60 eval '! other_orca'; then
    echo "SKIP: another Orca runs for this user; Orca starts only alone"
    exit 77
fi

dbus_call() { # ADDRESS DESTINATION PATH METHOD ARGS...
    local address=$1 destination=$2 path=$3 method=$4
    shift 4
    dbus-send --bus="$address" --print-reply --dest="$destination" "$path" "$method" "$@"
}

# bus_pids ADDRESS: every process connected to that bus, then the bus daemon itself.
bus_pids() {
    local name
    for name in $(dbus_call "$1" org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.ListNames \
        2>/dev/null | sed -n 's/^ *string "\(:[^"]*\)"$/\1/p') org.freedesktop.DBus; do
        dbus_call "$1" org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null | sed -n 's/^ *uint32 //p'
    done | awk '!seen[$0]++'
}

# ended PID: the process is gone, or has ended and waits only to be reaped by its parent.
ended() {
    [ ! -e "/proc/$1" ] || [ "$(sed 's/^.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1)" = Z ]
}
# end_pid PID: SIGTERM, and SIGKILL if it has not ended within 10 s.
end_pid() {
    [ "$1" -gt 1 ] && [ "$1" -ne $$ ] || return 0
    kill -TERM "$1" 2>/dev/null || return 0
    wait_for 10 ended "$1" || kill -KILL "$1" 2>/dev/null || true
}

# stop_orca: ends Orca, whose end writes the rest of its log, and the terminal its log goes through.
stop_orca() {
    [ -z "$ORCA_PID" ] || end_pid "$ORCA_PID"
    if [ -n "$SCRIPT_PID" ]; then
        wait_for 10 ended "$SCRIPT_PID" || kill -KILL "$SCRIPT_PID" 2>/dev/null || true
        wait "$SCRIPT_PID" 2>/dev/null || true
    fi
    ORCA_PID= SCRIPT_PID=
}

# Ends, by PID, what this test started: the program, Orca, what the buses activated (the accessibility
# bus launcher and its bus, the registry, the settings service), then the session bus; last, what the
# shared set-up started.
SESSION_BUS_PID= A11Y_BUS= ORCA_PID= SCRIPT_PID=
screen_reader_cleanup() {
    local status=$? pid a11y session
    # A bus already gone answers with an error: everything is ended all the same, and what stopped the
    # test stays the last thing said.
    trap - ERR
    set +e
    [ -z "${APP_PID:-}" ] || stop_app "$APP_PID"
    stop_orca
    # KAVORA_ORCA_LOG=FILE keeps Orca's whole debug log, to read why it said what it said.
    [ -z "${KAVORA_ORCA_LOG:-}" ] || cp "$LOG" "$KAVORA_ORCA_LOG"
    [ -z "$A11Y_BUS" ] || a11y=$(bus_pids "$A11Y_BUS")
    [ -z "$SESSION_BUS_PID" ] || session=$(bus_pids "$DBUS_SESSION_BUS_ADDRESS")
    for pid in $a11y $session; do
        end_pid "$pid"
    done
    [ -z "$SESSION_BUS_PID" ] || end_pid "$SESSION_BUS_PID"
    (exit "$status")
    e2e_cleanup
}
trap screen_reader_cleanup EXIT

# A session bus of the test's own, with accessibility switched on over it; the accessibility bus
# and its registry start on demand, activated by that bus.
dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$E2E_WORK/bus" 9>&-
wait_for 30 eval '[ "$(wc -l <"$E2E_WORK/bus")" -ge 2 ]' || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$E2E_WORK/bus")
SESSION_BUS_PID=$(sed -n 2p "$E2E_WORK/bus")
dbus_call "$DBUS_SESSION_BUS_ADDRESS" org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null ||
    fail "accessibility could not be switched on over the session bus"
A11Y_BUS=$(dbus_call "$DBUS_SESSION_BUS_ADDRESS" org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
    sed -n 's/^ *string "\(.*\)"$/\1/p')
[ -n "$A11Y_BUS" ] || fail "no accessibility bus"

# Orca with its speech off, its settings in the temporary home. Its log is written through a terminal
# (script's), so that each line reaches the file as it is written: to a plain file Python writes in
# blocks, and nothing could be waited for before Orca ends.
LOG=$E2E_WORK/orca.log
mkdir -p "$E2E_WORK/orca"
script -qfc "echo \$\$ >'$E2E_WORK/orca.pid'; exec orca -u '$E2E_WORK/orca' --debug-file=/dev/tty -d speech \
    >'$E2E_WORK/orca.out' 2>&1" "$LOG" </dev/null >/dev/null 2>&1 9>&- &
SCRIPT_PID=$!
wait_for 30 test -s "$E2E_WORK/orca.pid" || fail "Orca did not start"
ORCA_PID=$(cat "$E2E_WORK/orca.pid")
# Orca is listening once it enters its event loop, which it logs as "Starting registry" in Orca 43
# (Debian 12) and as "Starting Atspi main event loop" in Orca 48 (Debian 13).
orca_ready() { grep -Eq "ORCA: Starting (registry|Atspi main event loop)" "$LOG"; }
orca_listens() { orca_ready || ! alive "$ORCA_PID"; }
wait_for 60 orca_listens || true
alive "$ORCA_PID" || fail "Orca ended at its start: $(tail -n3 "$E2E_WORK/orca.out" | tr '\n' ' ')"
orca_ready || fail "Orca was not ready within 60 s; its log ends: $(tail -n3 "$LOG" | tr -d '\r' | tr '\n' ' ')"

# heard FROM [TO]: what Orca said between those bytes of its log (to its end without TO), one
# utterance a line, without the full stop and spaces it ends with.
heard() {
    head -c "${2:-$(stat -c %s "$LOG")}" "$LOG" | tail -c +"$(($1 + 1))" | tr -d '\r' |
        sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' \{0,1\}{.*$/\1/p" | sed 's/[. ]*$//'
}
quoted() { sed "s/.*/'&'/" | tr '\n' ' '; }
# heard_in_order OFFSET TEXT...: each TEXT was said after OFFSET, in that order, and each begins an
# utterance or follows the TEXT before it in the same one. Orca 43 makes an utterance of each part it
# speaks (name and role, state, position, description); Orca 48 says them as one ("Preview 1: empty
# image The symbol of row 1 ..."), so what follows the last TEXT of an utterance is not looked at. A
# TEXT may give what each Orca says, separated by "|": Orca 43 calls a button "push button", Orca 48
# "button".
heard_in_order() {
    local offset=$1
    shift
    heard "$offset" | awk -v want="$(printf '%s\037' "$@")" '
        function said(text,    k, m, alternatives, after) {
            m = split(text, alternatives, "|")
            for (k = 1; k <= m; k++) {
                if (index(rest, alternatives[k]) != 1) continue
                after = substr(rest, length(alternatives[k]) + 1)
                if (after != "" && substr(after, 1, 1) != " ") continue
                rest = substr(after, 2)
                return 1
            }
            return 0
        }
        BEGIN { n = split(want, texts, "\037") - 1; i = 1 }
        { rest = $0; while (i <= n && said(texts[i])) i++ }
        END { exit !(i > n) }'
}

# step KEY TEXT...: presses KEY ("start" starts the program, "-" presses nothing: the program speaks by
# itself) and waits until Orca has said every TEXT in order. Where each step's speech starts in the log is kept for the transcript.
STEP_KEYS=()
STEP_OFFSETS=()
step() {
    local key=$1 offset
    shift
    offset=$(stat -c %s "$LOG")
    STEP_KEYS+=("$key")
    STEP_OFFSETS+=("$offset")
    case $key in
    start) start_app ;;
    -) ;;
    *) xdotool key --clearmodifiers "$key" ;;
    esac
    if ! wait_for 60 heard_in_order "$offset" "$@"; then
        fail "after $key, Orca did not say: $(printf "'%s' " "$@")-- it said: $(heard "$offset" | quoted)"
    fi
}

export QT_ACCESSIBILITY=1

# key       what must be heard after it, in this order (see heard_in_order)
step start "Kavora Tattvas v1.15 frame" "Preview 1: empty image"
step Tab "Preview 2: empty image"
step Tab "Preview 3: empty image"
step Tab "Preview 4: empty image"
step Tab "Choose The Tattva editable combo box" "Akasha"
step Down "Tejas"
step Tab "Choose Sub Tattva" "Akasha in Tejas check box not checked" "1 of 4"
step Down "Vayu in Tejas check box not checked" "2 of 4"
step space "checked"
step space "not checked"
step space "checked"
step Up "Akasha in Tejas check box not checked" "1 of 4"
step Down "Vayu in Tejas check box checked" "2 of 4"
step Tab "Set Time Duration combo box" "10 sec" "How long the session shows each symbol"
step Down "20 sec"
step Up "10 sec"
step Tab "Proceed push button|Proceed button"
step Return "Symbol of Tejas image"
step Tab "Back push button|Back button"
step Tab "Exit push button|Exit button"
step Tab "Start Session push button|Start Session button"
step Return "Symbol of Vayu in Tejas image"
step - "Do you want to continue Tattva Vision Session?" "Yes push button|Yes button"
step Tab "No push button|No button"
step Return "Start Session push button|Start Session button"
step alt+e "Exit push button|Exit button"
wait_window_sized "$TITLE" "$EXIT_WIDTH" - 10 >/dev/null || fail "the exit window is not on screen"

stop_app
stop_orca
echo "What Orca said after each key:"
STEP_OFFSETS+=("$(stat -c %s "$LOG")")
for i in "${!STEP_KEYS[@]}"; do
    echo "${STEP_KEYS[$i]}: $(heard "${STEP_OFFSETS[$i]}" "${STEP_OFFSETS[$((i + 1))]}" | quoted)"
done
echo "1 passed, 0 failed"
