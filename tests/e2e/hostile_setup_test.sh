#!/usr/bin/env bash
# Start-up survives hostile set-ups. Each row of the table prepares its own home, settings and
# runtime directories in a bad way, starts the program and checks that the main window shows
# (within 10 s; normally well under 2), that no "Application is already running" box (nor any
# other) comes, that the program still ends through its exit window, and that nothing outside the
# program's own files changed.
#
# Root ignores permission bits, so rows about read-only or unreadable places run the program as an
# unprivileged user (nobody) when the test runs as root; the X server (no -auth) accepts any local
# user. A row that cannot be run is skipped with its reason printed.
source "$KAVORA_E2E_LIB"

TITLE="Kavora Tattvas v1.15"
BOX="Kavora Tattvas"
APP=KavoraFreeTattvas  # the program's name: its settings and lock files are named after it
START_LIMIT=10         # seconds a start may take on a loaded machine
START_USUAL=2          # a start slower than this is reported, not failed

# The table: row name, then who runs the program ("self": this user; "unprivileged": nobody when
# this is root, this user otherwise). Each row NAME has a function setup_NAME, and may have
# check_NAME (run after the program ended) and after_NAME (more starts).
ROWS=(
    "fifo_settings               self"
    "runtime_dir_read_only       unprivileged"
    "lock_path_is_directory      self"
    "stale_lock_of_other_user    self"
    "stale_root_lock_in_own_dir  unprivileged"
    "settings_symlink_to_device  self"
    "settings_symlink_dev_zero   unprivileged"
    "home_missing                self"
    "home_missing_unwritable     unprivileged"
    "config_dir_read_only        unprivileged"
    "settings_path_is_directory  self"
    "settings_file_1_gib         self"
    "settings_unreadable         unprivileged"
    "runtime_dir_unset           self"
    "no_lock_left_after_exit     self"
)

# --- who runs the program ------------------------------------------------------------------------

IS_ROOT=false
[ "$(id -u)" -eq 0 ] && IS_ROOT=true
UNPRIV_USER=nobody
UNPRIV_GROUP=nogroup
AS_UNPRIV=(setpriv --reuid="$UNPRIV_USER" --regid="$UNPRIV_GROUP" --clear-groups --)
UNPRIV_SKIP= # the reason unprivileged rows cannot run, if any
if $IS_ROOT; then
    # The temporary tree must be reachable by that user (mktemp made it 0700).
    chmod 711 "$E2E_WORK"
    if ! command -v setpriv >/dev/null 2>&1; then
        UNPRIV_SKIP="setpriv (Debian package util-linux) is missing"
    elif ! getent passwd "$UNPRIV_USER" >/dev/null || ! getent group "$UNPRIV_GROUP" >/dev/null; then
        UNPRIV_SKIP="no user $UNPRIV_USER or group $UNPRIV_GROUP"
    elif ! "${AS_UNPRIV[@]}" test -x "$BIN"; then
        UNPRIV_SKIP="$UNPRIV_USER cannot run $BIN (a directory above it is closed to others)"
    elif ! "${AS_UNPRIV[@]}" xprop -root _NET_SUPPORTED >/dev/null 2>&1; then
        UNPRIV_SKIP="$UNPRIV_USER cannot reach the X server on $DISPLAY"
    fi
fi

# own PATH...: gives paths to the user the row runs the program as.
own() {
    if [ "$ROW_USER" = unprivileged ] && $IS_ROOT; then
        chown "$UNPRIV_USER:$UNPRIV_GROUP" "$@"
    fi
}

# --- the row's places ------------------------------------------------------------------------------
# Each setup sets R_HOME, R_CONFIG and R_RUNTIME (empty: the variable is unset) below ROW_DIR, and
# R_TMP (TMPDIR, where Qt's fallback runtime directory goes).

plain_places() {
    R_HOME=$ROW_DIR/home
    R_CONFIG=$R_HOME/.config
    R_RUNTIME=$ROW_DIR/run
    R_TMP=$ROW_DIR/tmp
    mkdir -p "$R_HOME" "$R_CONFIG" "$R_RUNTIME" "$R_TMP"
    chmod 700 "$R_RUNTIME"
    own "$R_HOME" "$R_CONFIG" "$R_RUNTIME" "$R_TMP"
}

settings_path() { echo "$R_CONFIG/$APP.conf"; }
lock_path() { echo "$R_RUNTIME/$APP.lock"; }

# A PID that surely runs no more: a shell's that has ended.
dead_pid() {
    sh -c 'echo $$'
}

# Describes a path without opening it: type, owner, mode, and a symlink's target.
describe() {
    if [ -L "$1" ]; then
        echo "symlink -> $(readlink "$1")"
    elif [ -e "$1" ]; then
        stat -c '%F %U %a' "$1"
    else
        echo "missing"
    fi
}

# expect_same WHAT PATH BEFORE: fails the row when PATH is no longer described as BEFORE.
expect_same() {
    local now
    now=$(describe "$2")
    [ "$now" = "$3" ] || row_fail "$1 changed: was '$3', is '$now'"
}

# --- the rows --------------------------------------------------------------------------------------

# A FIFO at the settings path: reading it must not wait for a writer that never comes.
setup_fifo_settings() {
    plain_places
    mkfifo "$(settings_path)"
    own "$(settings_path)"
}
# Then, the FIFO gone, a second start in the same places: the first must not keep the marker.
after_fifo_settings() {
    rm -f "$(settings_path)"
    start_and_leave "second start after the FIFO"
}

runtime_dir_read_only_before=
setup_runtime_dir_read_only() {
    plain_places
    chmod 500 "$R_RUNTIME"
    runtime_dir_read_only_before=$(describe "$R_RUNTIME")
}
check_runtime_dir_read_only() {
    expect_same "the runtime directory" "$R_RUNTIME" "$runtime_dir_read_only_before"
}

setup_lock_path_is_directory() {
    plain_places
    mkdir "$(lock_path)"
    echo "not the program's" >"$(lock_path)/keep"
}
check_lock_path_is_directory() {
    [ -d "$(lock_path)" ] && [ "$(cat "$(lock_path)/keep" 2>/dev/null)" = "not the program's" ] ||
        row_fail "the directory at the lock path or the file in it was changed ($(describe "$(lock_path)"))"
}

# Root runs the program here (when the test runs as root); the lock is nobody's.
setup_stale_lock_of_other_user() {
    plain_places
    dead_pid >"$(lock_path)"
    chmod 600 "$(lock_path)"
    if $IS_ROOT; then
        chown "$UNPRIV_USER:$UNPRIV_GROUP" "$(lock_path)"
    fi
}

# An unprivileged user's own runtime directory holds a lock that root left (a start through sudo
# that kept the environment): unreadable for the user, and its PID is dead.
setup_stale_root_lock_in_own_dir() {
    $IS_ROOT || {
        ROW_SKIP="needs root to leave a lock of another user"
        return 0
    }
    plain_places
    dead_pid >"$(lock_path)"
    chmod 600 "$(lock_path)"
}

# The settings path is a symlink to a character device. As root the device is a private copy of
# /dev/zero (made with mknod in the row's directory): a root program that replaced the symlink's
# target would otherwise replace the machine's /dev/zero. Without root, /dev/zero itself.
device_link_before=
device_before=
setup_settings_symlink_to_device() {
    plain_places
    DEVICE=/dev/zero
    if $IS_ROOT; then
        DEVICE=$ROW_DIR/zero
        if ! mknod "$DEVICE" c 1 5 2>/dev/null; then
            ROW_SKIP="mknod is not allowed here, and root must not be pointed at the real /dev/zero"
            return 0
        fi
        chmod 666 "$DEVICE"
        [ "$(head -c 4 "$DEVICE" 2>/dev/null | od -An -tx1 | tr -d ' ')" = 00000000 ] || {
            ROW_SKIP="a device made here cannot be read (a nodev file system)"
            return 0
        }
    fi
    ln -s "$DEVICE" "$(settings_path)"
    device_link_before=$(describe "$(settings_path)")
    device_before=$(stat -c '%F %t:%T' "$DEVICE")
}
check_settings_symlink_to_device() {
    expect_same "the settings symlink" "$(settings_path)" "$device_link_before"
    local now
    now=$(stat -c '%F %t:%T' "$DEVICE" 2>/dev/null || echo missing)
    [ "$now" = "$device_before" ] || row_fail "$DEVICE was replaced: was '$device_before', is '$now'"
}

# The real /dev/zero, only ever for a user who cannot write to /dev.
setup_settings_symlink_dev_zero() {
    if $IS_ROOT && [ "$ROW_USER" != unprivileged ]; then
        ROW_SKIP="never points a root program at the real /dev/zero"
        return 0
    fi
    plain_places
    DEVICE=/dev/zero
    ln -s /dev/zero "$(settings_path)"
    own -h "$(settings_path)"
    device_link_before=$(describe "$(settings_path)")
    device_before=$(stat -c '%F %t:%T' /dev/zero)
}
check_settings_symlink_dev_zero() {
    check_settings_symlink_to_device
}

# HOME names a directory that does not exist; the configuration directory follows from it.
setup_home_missing() {
    plain_places
    R_HOME=$ROW_DIR/no-such-home
    R_CONFIG=
}

# The same, where the missing home cannot be made either (its parent is root's).
setup_home_missing_unwritable() {
    plain_places
    R_HOME=$ROW_DIR/closed/no-such-home
    R_CONFIG=
    mkdir -p "$ROW_DIR/closed"
    chmod 755 "$ROW_DIR/closed"
}
check_home_missing_unwritable() {
    if $IS_ROOT || [ "$(stat -c %u "$ROW_DIR/closed")" != "$(id -u)" ]; then
        [ ! -e "$R_HOME" ] || row_fail "the home that could not be made exists: $(describe "$R_HOME")"
    fi
}

config_dir_read_only_before=
setup_config_dir_read_only() {
    plain_places
    chmod 500 "$R_CONFIG"
    config_dir_read_only_before="$(describe "$R_CONFIG") $(ls -A "$R_CONFIG" | tr '\n' ' ')"
}
check_config_dir_read_only() {
    local now
    now="$(describe "$R_CONFIG") $(ls -A "$R_CONFIG" 2>/dev/null | tr '\n' ' ')"
    [ "$now" = "$config_dir_read_only_before" ] ||
        row_fail "the read-only configuration directory changed: was '$config_dir_read_only_before', is '$now'"
}

setup_settings_path_is_directory() {
    plain_places
    mkdir "$(settings_path)"
    echo "not the program's" >"$(settings_path)/keep"
}
check_settings_path_is_directory() {
    [ -d "$(settings_path)" ] && [ "$(cat "$(settings_path)/keep" 2>/dev/null)" = "not the program's" ] ||
        row_fail "the directory at the settings path or the file in it was changed ($(describe "$(settings_path)"))"
}

setup_settings_file_1_gib() {
    plain_places
    truncate -s 1G "$(settings_path)"
}

setup_settings_unreadable() {
    plain_places
    echo "secret" >"$(settings_path)"
    own "$(settings_path)"
    chmod 000 "$(settings_path)"
}

setup_runtime_dir_unset() {
    plain_places
    R_RUNTIME=
}

# The end through the exit window's "E&xit" leaves no lock file behind.
setup_no_lock_left_after_exit() {
    plain_places
}
check_no_lock_left_after_exit() {
    local left
    left=$(ls -A "$R_RUNTIME")
    ! grep -qi 'lock' <<<"$left" ||
        row_fail "a lock file is left in \$XDG_RUNTIME_DIR after the end: $(tr '\n' ' ' <<<"$left")"
}

# --- running a row ---------------------------------------------------------------------------------

ROW_ERRORS=()
row_fail() {
    ROW_ERRORS+=("$*")
}

# Files of the program's name outside the test's own directories (Qt's fallback runtime directory
# lies in /tmp; the real user's configuration): listed before and after each row.
# On a machine that never ran the program there may be neither such a file nor a ~/.config; find
# then exits 1, which is no failure here.
REAL_HOME=$(getent passwd "$(id -un)" | cut -d: -f6)
outside_files() {
    local f
    {
        find /tmp /var/tmp /run/user -maxdepth 2 -name "$APP*" 2>/dev/null || true
        find "$REAL_HOME/.config" -maxdepth 1 -name "$APP*" 2>/dev/null || true
    } | while read -r f; do
        [[ $f == "$E2E_WORK"/* ]] || echo "$f $(stat -c '%F %s %Y' "$f" 2>/dev/null)"
    done | sort
}

# start_program: starts the program with the row's places, as the row's user; PID in APP_PID.
start_program() {
    local envs=(HOME="$R_HOME" TMPDIR="$R_TMP") unsets=(-u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME)
    local run_as=()
    if [ -n "$R_CONFIG" ]; then envs+=(XDG_CONFIG_HOME="$R_CONFIG"); else unsets+=(-u XDG_CONFIG_HOME); fi
    if [ -n "$R_RUNTIME" ]; then envs+=(XDG_RUNTIME_DIR="$R_RUNTIME"); else unsets+=(-u XDG_RUNTIME_DIR); fi
    if [ "$ROW_USER" = unprivileged ] && $IS_ROOT; then run_as=("${AS_UNPRIV[@]}"); fi
    env "${unsets[@]}" "${envs[@]}" "${run_as[@]}" "$BIN" >>"$ROW_DIR/app.log" 2>&1 &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
}

# What is on screen: the main window's id, "box" when a message box came, or nothing yet.
main_or_box() {
    local main box
    box=$(search_windows "$BOX" || true)
    [ -z "$box" ] || { echo box; return 0; }
    main=$(search_windows "$TITLE" || true)
    [ -z "$main" ] || { head -n1 <<<"$main"; return 0; }
    alive "$APP_PID" || { echo ended; return 0; }
    return 1
}

# start_and_leave WHAT: one start, its checks, and the end through the exit window.
start_and_leave() {
    local what=$1 started seen= waited main exitwin
    started=$(now_us)
    start_program
    while [ $(($(now_us) - started)) -lt $((START_LIMIT * 1000000)) ]; do
        seen=$(main_or_box) && break
        sleep 0.05
    done
    waited=$(awk -v n="$(now_us)" -v s="$started" 'BEGIN { printf "%.2f", (n - s) / 1e6 }')
    case $seen in
    "")
        row_fail "$what: no main window within $START_LIMIT s (it hangs; $(windows_of_pid "$APP_PID" | wc -l) windows)"
        stop_app "$APP_PID"
        return 1
        ;;
    box)
        row_fail "$what: a message box titled '$BOX' came instead of the main window (after $waited s)"
        shot "hostile-$ROW_NAME-box"
        stop_app "$APP_PID"
        return 1
        ;;
    ended)
        row_fail "$what: the program ended at start-up without a window (after $waited s):" \
            "$(tail -n2 "$ROW_DIR/app.log" | tr '\n' ' ')"
        return 1
        ;;
    esac
    main=$seen
    echo "     $what: main window after $waited s"
    awk -v w="$waited" -v l="$START_USUAL" 'BEGIN { exit !(w > l) }' &&
        echo "     note: $what took $waited s, more than the usual $START_USUAL s"
    # A moment for anything that would follow the main window (a box, the end).
    sleep 0.3
    [ "$(count_windows "$BOX")" -eq 0 ] || row_fail "$what: a message box titled '$BOX' came beside the main window"
    alive "$APP_PID" || { row_fail "$what: the program ended after showing its main window"; return 1; }
    shot "hostile-$ROW_NAME-main"

    # The end: close the main window, then "E&xit" in the exit window.
    exitwin=$(close_for_exit_window "$main") || {
        row_fail "$what: closing the main window showed no exit window"
        stop_app "$APP_PID"
        return 1
    }
    activate "$exitwin" || true
    xdotool key --clearmodifiers alt+x
    wait_gone "$APP_PID" 10 || {
        row_fail "$what: E&xit in the exit window did not end the program"
        stop_app "$APP_PID"
        return 1
    }
}

# run_row NAME USER: one row of the table.
run_row() {
    ROW_NAME=$1
    ROW_USER=$2
    ROW_DIR=$E2E_WORK/rows/$ROW_NAME
    ROW_ERRORS=()
    ROW_SKIP=
    mkdir -p "$ROW_DIR"
    if [ "$ROW_USER" = unprivileged ] && [ -n "$UNPRIV_SKIP" ]; then
        ROW_SKIP="cannot run as an unprivileged user: $UNPRIV_SKIP"
    else
        "setup_$ROW_NAME"
    fi
    [ -z "$ROW_SKIP" ] || return 0
    local before after
    before=$(outside_files)
    start_and_leave "start" || true
    if declare -F "check_$ROW_NAME" >/dev/null; then "check_$ROW_NAME" || true; fi
    if declare -F "after_$ROW_NAME" >/dev/null; then "after_$ROW_NAME" || true; fi
    after=$(outside_files)
    [ "$before" = "$after" ] ||
        row_fail "files outside the test's directories changed:" \
            "$(diff <(echo "$before") <(echo "$after") | grep '^[<>]' | tr '\n' ' ')"
}

passed=0
failed=0
skipped=0
for row in "${ROWS[@]}"; do
    read -r name user <<<"$row"
    runs_as=$(id -un)
    [ "$user" = unprivileged ] && $IS_ROOT && runs_as=$UNPRIV_USER
    echo "row $name (as $runs_as)"
    run_row "$name" "$user"
    if [ -n "$ROW_SKIP" ]; then
        echo "SKIP $name: $ROW_SKIP"
        skipped=$((skipped + 1))
    elif [ ${#ROW_ERRORS[@]} -eq 0 ]; then
        echo "ok   $name"
        passed=$((passed + 1))
    else
        for error in "${ROW_ERRORS[@]}"; do
            echo "FAIL $name: $error"
        done
        failed=$((failed + 1))
    fi
    if alive "${APP_PID:-}" 2>/dev/null; then stop_app "$APP_PID"; fi
done
echo "$passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
