#!/usr/bin/env bash
# Every route out of the program ends it at once. Each row of the table starts the program afresh,
# leaves the selection window or the card by one route, which brings the exit window, and ends the
# exit window by one way. Within 2 s of that last action the process must be gone, no message box may
# have come, and no window of the program may be left on screen. Every card route is walked, and
# every way out of the exit window is taken after a card was shown ("Proceed" pressed) as well as
# straight from the selection window.
source "$KAVORA_E2E_LIB"

TITLE="Kavora Tattvas v1.15"
BOX="Kavora Tattvas"
END_LIMIT=${KAVORA_END_LIMIT:-2} # seconds from the last action to the process gone
WAIT_LIMIT=5                      # how long a process that missed END_LIMIT is still watched

# The table: leaving route, then the way out of the exit window. The five ways out of the exit window
# each follow a route from the selection window and at least one route from the card; the card
# routes are all walked, and only one of them sits through a whole session (10 s).
ROUTES=(
    "selection_close_box    exit_button_click"
    "selection_esc          exit_alt_x"
    "selection_file_exit    exit_space"
    "selection_close_box    exit_close_box"
    "card_esc               exit_button_click"
    "card_close_box         exit_alt_x"
    "card_file_exit         exit_space"
    "card_session_closed    exit_close_box"
    "card_back              exit_space"
    "card_session_no        exit_alt_x"
    "card_esc               exit_close_box"
    "card_close_box         exit_button_click"
    "selection_esc          exit_enter"
    "card_esc               exit_enter"
)

# Each step returns non-zero with its reason in STEP_ERROR.
STEP_ERROR=
step_fail() {
    STEP_ERROR=$*
    return 1
}

# --- on the way --------------------------------------------------------------------------------

# The windows, told apart by the width of their client areas (all carry the same title).
wait_selection() { wait_window_sized "$TITLE" 601 - 15; }
wait_card() { wait_window_sized "$TITLE" 634 - 10; }
wait_session() { wait_window_sized "$TITLE" 1024 - 10; }
wait_exit_window() { wait_window_sized "$TITLE" 741 315 10; }

# Marks the first sub-tattva row, presses "Proceed" and waits for the card, alone on screen.
to_card() {
    click_client "$MAIN" 200 111 434
    click_client "$MAIN" 256 375 434
    CARD=$(wait_card) || step_fail "Proceed showed no card" || return 1
    wait_count "$TITLE" 1 || step_fail "the selection window stayed beside the card"
}

# "Start Session" on the card; waits for the session window, alone on screen.
to_session() {
    click_client "$CARD" 236 415 490
    SESSION=$(wait_session) || step_fail "Start Session showed no session window" || return 1
    wait_count "$TITLE" 1 || step_fail "the card stayed beside the session window"
}

# --- leaving routes: each ends with the exit window on screen ----------------------------------

selection_close_box() {
    wmctrl -i -c "$(printf '0x%08x' "$MAIN")"
}

selection_esc() {
    activate "$MAIN" || step_fail "could not activate the selection window" || return 1
    xdotool key --clearmodifiers Escape
}

selection_file_exit() {
    menu_item "$MAIN" f x || step_fail "the File menu of the selection window did not open"
}

card_esc() {
    to_card || return 1
    activate "$CARD" || step_fail "could not activate the card" || return 1
    xdotool key --clearmodifiers Escape
}

card_close_box() {
    to_card || return 1
    wmctrl -i -c "$(printf '0x%08x' "$CARD")"
}

card_file_exit() {
    to_card || return 1
    menu_item "$CARD" f x || step_fail "the File menu of the card did not open"
}

# A session closed a second into its run brings the card back at once; Esc leaves the card.
card_session_closed() {
    to_card && to_session || return 1
    sleep 1
    wmctrl -i -c "$(printf '0x%08x' "$SESSION")"
    CARD=$(wait_window_sized "$TITLE" 634 - 5) || step_fail "closing the session brought no card back" || return 1
    wait_count "$TITLE" 1 || step_fail "after the closed session, more than the card is on screen" || return 1
    activate "$CARD" || step_fail "could not activate the card after the session" || return 1
    xdotool key --clearmodifiers Escape
}

# "&Back" brings the selection window back, alone; closing it leaves.
card_back() {
    to_card || return 1
    activate "$CARD" || step_fail "could not activate the card" || return 1
    xdotool key --clearmodifiers alt+b
    MAIN=$(wait_selection) || step_fail "&Back brought no selection window" || return 1
    wait_count "$TITLE" 1 || step_fail "after &Back, more than the selection window is on screen" || return 1
    wmctrl -i -c "$(printf '0x%08x' "$MAIN")"
}

# A whole session of the shortest duration (10 s, the default), its question answered "No", back
# on the card, which Esc leaves.
card_session_no() {
    local question
    to_card && to_session || return 1
    question=$(wait_window "$BOX" 30) || step_fail "the session asked no question" || return 1
    activate "$question" || step_fail "could not activate the question" || return 1
    xdotool key --clearmodifiers alt+n
    CARD=$(wait_card) || step_fail "No brought no card back" || return 1
    wait_count "$BOX" 0 || step_fail "the question stayed after No" || return 1
    wait_count "$TITLE" 1 || step_fail "after No, more than the card is on screen" || return 1
    activate "$CARD" || step_fail "could not activate the card after No" || return 1
    xdotool key --clearmodifiers Escape
}

# --- ways out of the exit window: each is the last action ----------------------------------------

# The "E&xit" button lies at (400, 184), 83 x 25, of the exit window, which has no menu bar.
exit_button_click() {
    xdotool mousemove --window "$EXITWIN" 441 196 click 1
}

exit_alt_x() {
    activate "$EXITWIN" || step_fail "could not activate the exit window" || return 1
    xdotool key --clearmodifiers alt+x
}

# The focus starts on "E&xit": Space presses it.
exit_space() {
    activate "$EXITWIN" || step_fail "could not activate the exit window" || return 1
    xdotool key --clearmodifiers space
}

# Enter presses the button that holds the focus: "E&xit".
exit_enter() {
    activate "$EXITWIN" || step_fail "could not activate the exit window" || return 1
    xdotool key --clearmodifiers Return
}

exit_close_box() {
    wmctrl -i -c "$(printf '0x%08x' "$EXITWIN")"
}

# --- the end -----------------------------------------------------------------------------------

# Program windows still on screen, "id size title" a line: any window of the process, and any window
# whose title starts with the program's name.
program_windows() {
    {
        windows_of_pid "$APP_PID"
        wmctrl -l 2>/dev/null | awk '{ id = $1; $1 = $2 = $3 = ""; sub(/^ +/, ""); print id, "-", $0 }' |
            grep " $BOX" || true
    } | sort -u -k1,1
}

# Waits for the process to end after the last action; fails when it takes longer than END_LIMIT,
# when a message box came meanwhile, or when a window is left.
expect_end() {
    local started=$1 ended='' boxes='' waited
    while :; do
        if ! alive "$APP_PID"; then
            ended=$(now_us)
            break
        fi
        # A box of the program's name ("Application is already running", or any other).
        [ -n "$boxes" ] || boxes=$(search_windows "$BOX" || true)
        [ $(($(now_us) - started)) -lt $((WAIT_LIMIT * 1000000)) ] || break
        sleep 0.02
    done
    if [ -z "$ended" ]; then
        step_fail "the process still runs $WAIT_LIMIT s after the last action; its windows on screen:" \
            "$(program_windows | tr '\n' ';')${boxes:+ (message box seen)}"
        return 1
    fi
    waited=$(awk -v a="$ended" -v s="$started" 'BEGIN { printf "%.2f", (a - s) / 1e6 }')
    ENDED_AFTER=$waited
    [ -z "$boxes" ] || step_fail "a message box titled '$BOX' came before the end (ended after $waited s)" || return 1
    awk -v w="$waited" -v l="$END_LIMIT" 'BEGIN { exit !(w <= l) }' ||
        step_fail "the process ended only $waited s after the last action (limit $END_LIMIT s)" || return 1
    local left
    left=$(program_windows)
    [ -z "$left" ] || step_fail "windows left on screen after the end: $(tr '\n' ';' <<<"$left")"
}

# run_route LEAVE WAY: one row, in a fresh start with its own home.
run_route() {
    local leave=$1 way=$2 row_home
    row_home=$E2E_WORK/rows/$ROW
    export HOME=$row_home/home XDG_CONFIG_HOME=$row_home/home/.config XDG_RUNTIME_DIR=$row_home/run
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"

    # The pointer rests outside every window, the same for each row.
    xdotool mousemove 0 0
    start_app
    MAIN=$(wait_selection) || step_fail "the selection window did not appear" || return 1
    wait_count "$BOX" 0 || step_fail "a message box came at start-up" || return 1
    "$leave" || return 1
    EXITWIN=$(wait_exit_window) || step_fail "$leave showed no exit window" || return 1
    wait_count "$TITLE" 1 || step_fail "more than the exit window is on screen after $leave" || return 1
    alive "$APP_PID" || step_fail "$leave ended the program before the exit window" || return 1
    [ "$(count_windows "$BOX")" -eq 0 ] || step_fail "a message box came with the exit window" || return 1
    shot "routes-$ROW-exit-window"
    "$way" || return 1
    expect_end "$(now_us)"
}

passed=0
failed=0
ROW=0
for route in "${ROUTES[@]}"; do
    ROW=$((ROW + 1))
    read -r leave way <<<"$route"
    name="row $ROW: $leave, then $way"
    STEP_ERROR=
    ENDED_AFTER=
    if run_route "$leave" "$way"; then
        echo "ok   $name (ended after $ENDED_AFTER s)"
        passed=$((passed + 1))
    else
        echo "FAIL $name: $STEP_ERROR"
        shot "routes-$ROW-failed"
        failed=$((failed + 1))
    fi
    # Whatever the row left running goes before the next row starts.
    if alive "$APP_PID"; then stop_app "$APP_PID"; fi
    wait_for 10 sh -c "! wmctrl -l | grep -q ' $BOX'" || echo "note: windows still on screen after row $ROW" >&2
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
