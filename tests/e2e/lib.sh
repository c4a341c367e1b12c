#!/usr/bin/env bash
# Shared set-up for the end-to-end tests: a private X server (1024 x 768, 96 dpi, or E2E_SCREEN) with the openbox
# window manager, a temporary home, and a recording xdg-open first on PATH. Everything started here
# is ended by PID when the test script exits. Waits end on a condition; their limits are generous,
# for a loaded machine, and only bound a wait that has already gone wrong.
set -euo pipefail

# A command that fails outside a condition ends the test (set -e). The ERR trap, which errtrace hands
# down into functions, keeps where and what it was; the end says it, so no test stops without saying why.
set -o errtrace
E2E_STOPPED_AT=
trap 'E2E_STOPPED_AT="${BASH_SOURCE[0]##*/}:$LINENO: $BASH_COMMAND (exit status $?)"' ERR

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The tools the tests drive the program with, and the Debian package that brings each.
e2e_require_tools() {
    local entry tool package missing=() packages=()
    for entry in Xvfb:xvfb openbox:openbox xdotool:xdotool wmctrl:wmctrl xprop:x11-utils xwininfo:x11-utils \
        import:imagemagick; do
        tool=${entry%%:*}
        package=${entry#*:}
        if ! command -v "$tool" >/dev/null 2>&1; then
            missing+=("$tool (Debian package $package)")
            [[ " ${packages[*]} " == *" $package "* ]] || packages+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] ||
        fail "missing: ${missing[*]}; install with: apt-get install ${packages[*]} (scripts/setup.sh does)"
}
e2e_require_tools

BIN=${KAVORA_BIN:?KAVORA_BIN must name the program}
E2E_WORK=$(mktemp -d)
export HOME=$E2E_WORK/home
export XDG_CONFIG_HOME=$HOME/.config
export XDG_RUNTIME_DIR=$E2E_WORK/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$E2E_WORK/bin"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
export QT_SCALE_FACTOR=${QT_SCALE_FACTOR:-1}

# The browser stand-in: records each address it is asked to open.
OPENED=$E2E_WORK/opened.log
: >"$OPENED"
cat >"$E2E_WORK/bin/xdg-open" <<REC
#!/bin/sh
printf '%s\n' "\$1" >>"$OPENED"
REC
chmod +x "$E2E_WORK/bin/xdg-open"
export PATH=$E2E_WORK/bin:$PATH

E2E_PIDS=()
e2e_cleanup() {
    local status=$? pid
    if [ "$status" -ne 0 ] && [ -n "$E2E_STOPPED_AT" ]; then
        echo "FAIL: ended by a failing command at $E2E_STOPPED_AT" >&2
    fi
    for pid in "${E2E_PIDS[@]}"; do
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

# now_us: the wall clock in microseconds (whatever decimal mark the locale uses).
now_us() {
    local t=$EPOCHREALTIME
    echo "${t//[.,]/}"
}

# wait_for SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds (0) or SECONDS of wall
# clock have passed (1).
wait_for() {
    local limit=$1 end
    shift
    end=$(($(now_us) + limit * 1000000))
    while :; do
        "$@" && return 0
        [ "$(now_us)" -lt "$end" ] || return 1
        sleep 0.05
    done
}

# The X server, on the first free display: -displayfd makes it skip every number whose socket is
# taken and write the one it listens on once it accepts clients. -noreset: a server that resets when
# its last client leaves refuses the clients that come next. A server that fails to start is tried
# again; its log goes with the failure.
e2e_display_ready() { # a whole line, a number and its newline
    local number
    IFS= read -r number <"$E2E_WORK/display" 2>/dev/null && [[ $number =~ ^[0-9]+$ ]]
}
e2e_xvfb_settled() { # ready, or ended
    e2e_display_ready || ! kill -0 "$E2E_XVFB" 2>/dev/null
}
for e2e_attempt in 1 2 3; do
    : >"$E2E_WORK/display"
    Xvfb -displayfd 3 -noreset -screen 0 "${E2E_SCREEN:-1024x768x24}" -dpi 96 -nolisten tcp \
        3>"$E2E_WORK/display" >"$E2E_WORK/xvfb.log" 2>&1 &
    E2E_XVFB=$!
    E2E_PIDS+=("$E2E_XVFB")
    wait_for 30 e2e_xvfb_settled || true
    e2e_display_ready && kill -0 "$E2E_XVFB" 2>/dev/null && break
    kill -9 "$E2E_XVFB" 2>/dev/null || true
    echo "Xvfb attempt $e2e_attempt did not start: $(tail -n3 "$E2E_WORK/xvfb.log" | tr '\n' ' ')" >&2
done
e2e_display_ready && kill -0 "$E2E_XVFB" 2>/dev/null || fail "Xvfb did not start in 3 attempts (log above)"
export DISPLAY=:$(head -n1 "$E2E_WORK/display")

# The window manager is ready once it announces what it supports on the root window: by then it
# has taken over the screen, so every window mapped afterwards is managed.
e2e_wm_ready() {
    xprop -root _NET_SUPPORTED 2>/dev/null | grep -q '_NET_SUPPORTED(ATOM) = _NET'
}
e2e_wm_settled() {
    e2e_wm_ready || ! kill -0 "$E2E_WM" 2>/dev/null
}
openbox --sm-disable >"$E2E_WORK/openbox.log" 2>&1 &
E2E_WM=$!
E2E_PIDS+=("$E2E_WM")
wait_for 30 e2e_wm_settled || true
if ! e2e_wm_ready; then
    e2e_wm_state=$(kill -0 "$E2E_WM" 2>/dev/null && echo "still running" || echo "it ended")
    fail "openbox did not announce _NET_SUPPORTED on display $DISPLAY within 30 s ($e2e_wm_state):" \
        "$(tail -n3 "$E2E_WORK/openbox.log" | tr '\n' ' ')"
fi

# start_app: starts the program in the background; its PID is in APP_PID.
start_app() {
    "$BIN" "$@" >>"$E2E_WORK/app.log" 2>&1 &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
}

# search_windows NAME: the ids of the visible windows titled exactly NAME. xdotool gives up midway
# when a window is destroyed while it reads it; such a reading is taken again.
search_windows() {
    local out
    for _ in $(seq 20); do
        out=$(xdotool search --onlyvisible --name "^$1\$" 2>"$E2E_WORK/search.err" || true)
        if ! grep -q "X Error" "$E2E_WORK/search.err"; then
            [ -n "$out" ] && printf '%s\n' "$out"
            return 0
        fi
        sleep 0.02
    done
    return 1
}

# wait_window NAME [SECONDS]: waits until a visible window titled exactly NAME exists; prints its id.
wait_window() {
    local name=$1 limit=${2:-10} id
    for _ in $(seq $((limit * 20))); do
        id=$(search_windows "$name" | head -n1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# count_windows NAME: how many visible windows carry exactly that title.
count_windows() {
    search_windows "$1" | wc -l
}

# wait_window_sized TITLE WIDTH [HEIGHT] [SECONDS]: waits for a visible window of that title whose
# client window has that width (and height, unless it is "-"); prints its id.
wait_window_sized() {
    local title=$1 width=$2 height=${3:--} limit=${4:-10} id geometry
    for _ in $(seq $((limit * 20))); do
        for id in $(search_windows "$title"); do
            # A window may go between the search and this look.
            geometry=$(xwininfo -id "$id" 2>/dev/null) || continue
            grep -q "Width: ${width}\$" <<<"$geometry" || continue
            [ "$height" = - ] || grep -q "Height: ${height}\$" <<<"$geometry" || continue
            echo "$id"
            return 0
        done
        sleep 0.05
    done
    return 1
}

# close_for_exit_window ID [TITLE]: closes window ID through the window manager and waits until it is
# gone and another window of the same title (the exit window) is on screen; prints that one's id.
close_for_exit_window() {
    local id=$1 title=${2:-Kavora Tattvas v1.15} ids
    wmctrl -i -c "$(printf '0x%08x' "$id")"
    for _ in $(seq 200); do
        ids=$(search_windows "$title")
        if ! grep -qx "$id" <<<"$ids" && [ -n "$ids" ]; then
            head -n1 <<<"$ids"
            return 0
        fi
        sleep 0.05
    done
    return 1
}

# wait_gone PID [SECONDS]: waits for a process to end.
wait_gone() {
    local pid=$1 limit=${2:-10}
    for _ in $(seq $((limit * 20))); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.05
    done
    return 1
}

alive() {
    kill -0 "$1" 2>/dev/null
}

# stop_app [PID]: ends the program outright (kill -9) and waits until it is gone.
stop_app() {
    local pid=${1:-$APP_PID}
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    wait_gone "$pid" 10 || true
}

# shot NAME: a screenshot of the whole screen into $KAVORA_SHOTS (when set), for a person to look at.
shot() {
    if [ -n "${KAVORA_SHOTS:-}" ]; then
        mkdir -p "$KAVORA_SHOTS"
        import -window root "$KAVORA_SHOTS/$1.png"
    fi
}

# opened_addresses: what reached the browser stand-in so far.
opened_addresses() {
    cat "$OPENED"
}

# wait_opened COUNT [SECONDS]: waits until the browser stand-in has recorded COUNT addresses.
wait_opened() {
    local want=$1 limit=${2:-10}
    for _ in $(seq $((limit * 20))); do
        [ "$(wc -l <"$OPENED")" -ge "$want" ] && return 0
        sleep 0.05
    done
    return 1
}

# wait_count NAME N [SECONDS]: waits until exactly N visible windows carry that title. A search can
# miss windows while another program's windows are being destroyed, so one reading is not enough.
wait_count() {
    local name=$1 want=$2 limit=${3:-10}
    for _ in $(seq $((limit * 20))); do
        [ "$(count_windows "$name")" -eq "$want" ] && return 0
        sleep 0.05
    done
    return 1
}

# activate ID [SECONDS]: makes window ID the active one and waits until it is; bounded, since an
# activation the window manager never grants would otherwise wait for ever.
activate() {
    timeout "${2:-10}" xdotool windowactivate --sync "$1" >/dev/null 2>&1
}

# click_client WINDOW X Y CLIENT_HEIGHT: a click at (X, Y) of the window's client area, below its
# menu bar (CLIENT_HEIGHT is the height of the area without the menu bar).
click_client() {
    local id=$1 x=$2 y=$3 client=$4 WINDOW HEIGHT WIDTH X Y SCREEN
    eval "$(xdotool getwindowgeometry --shell "$id")"
    xdotool mousemove --window "$id" "$x" $((HEIGHT - client + y)) click 1
}

# windows_of_pid PID: "0xID WIDTHxHEIGHT title" of each visible window that process owns (by
# _NET_WM_PID), the id written as wmctrl writes it.
windows_of_pid() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null || true); do
        printf '0x%08x %s %s\n' "$id" "$(xdotool getwindowgeometry "$id" 2>/dev/null | awk '/Geometry/ { print $2 }')" \
            "$(xdotool getwindowname "$id" 2>/dev/null || echo '?')"
    done
}

# window_type ID: the window's _NET_WM_WINDOW_TYPE names, one line.
window_type() {
    xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | sed 's/.*= //'
}

# menu_open PID: true while a drop-down menu of that process is on screen.
menu_open() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null || true); do
        [[ $(window_type "$id") == *_MENU* ]] && return 0
    done
    return 1
}

# menu_item WINDOW MENU_KEY ITEM_KEY: opens a menu of the window with Alt+MENU_KEY, waits until it
# is on screen, then picks the item by its key.
menu_item() {
    local id=$1 menu=$2 item=$3
    activate "$id" || return 1
    xdotool key --clearmodifiers "alt+$menu"
    wait_for 10 menu_open "$APP_PID" || return 1
    xdotool key --clearmodifiers "$item"
}
