#!/usr/bin/env bash
# Shared set-up for the end-to-end tests: a private X server (1024 x 768, 96 dpi, or E2E_SCREEN) with the openbox
# window manager, a temporary home, and a recording xdg-open first on PATH. Everything started here
# is ended by PID when the test script exits.
set -euo pipefail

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
    local pid
    for pid in "${E2E_PIDS[@]}"; do
        kill -9 "$pid" 2>/dev/null || true
    done
    rm -rf "$E2E_WORK"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Start the X server on a free display and the window manager beside it.
Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768x24}" -dpi 96 -nolisten tcp 3>"$E2E_WORK/display" >/dev/null 2>&1 &
E2E_PIDS+=($!)
for _ in $(seq 100); do
    [ -s "$E2E_WORK/display" ] && break
    sleep 0.05
done
[ -s "$E2E_WORK/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$E2E_WORK/display")
openbox --sm-disable >/dev/null 2>&1 &
E2E_PIDS+=($!)
for _ in $(seq 100); do
    wmctrl -m >/dev/null 2>&1 && break
    sleep 0.05
done
wmctrl -m >/dev/null 2>&1 || fail "openbox did not start"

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
    local want=$1 limit=${2:-5}
    for _ in $(seq $((limit * 20))); do
        [ "$(wc -l <"$OPENED")" -ge "$want" ] && return 0
        sleep 0.05
    done
    return 1
}

# wait_count NAME N [SECONDS]: waits until exactly N visible windows carry that title. A search can
# miss windows while another program's windows are being destroyed, so one reading is not enough.
wait_count() {
    local name=$1 want=$2 limit=${3:-5}
    for _ in $(seq $((limit * 20))); do
        [ "$(count_windows "$name")" -eq "$want" ] && return 0
        sleep 0.05
    done
    return 1
}
