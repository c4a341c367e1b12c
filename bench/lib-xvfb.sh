# shellcheck shell=bash
# Helpers shared by the bench scripts (sourced, not run).
# A private Xvfb on a free display, ended by its PID; process helpers that only
# ever signal processes this shell started (checked through /proc's ppid); the
# bench's own tools, built on demand.
#
# Needs: Xvfb (xvfb), xdpyinfo (x11-utils).  Uses the caller's $MW_TMP, $HERE
# (the bench folder) and $BENCH_BUILD.

MW_SELF_PID=$BASHPID
XVFB_PID=
XVFB_DISPLAY=

now_us() { local t=$EPOCHREALTIME; printf '%s' "${t//[!0-9]/}"; }

# sleep_until_us T: sleep until the wall clock (µs since the epoch) reaches T.
sleep_until_us() {
    local d=$(( $1 - $(now_us) ))
    (( d > 0 )) || return 0
    sleep "$(printf '%d.%06d' $((d / 1000000)) $((d % 1000000)))"
}

# is_our_child PID: true if PID exists and its parent is this shell.
is_our_child() {
    local line rest
    [[ -n ${1:-} && -r /proc/$1/stat ]] || return 1
    { read -r line < "/proc/$1/stat"; } 2>/dev/null || return 1
    rest=${line##*) }            # fields from 3 (state) on; comm may hold spaces
    set -- $rest
    [[ ${2:-} == "$MW_SELF_PID" ]]
}

# proc_state PID: one letter (R S D Z ...) or empty if gone.
proc_state() {
    local line
    { read -r line < "/proc/$1/stat"; } 2>/dev/null || return 0
    line=${line##*) }
    printf '%s' "${line%% *}"
}

# stop_child PID [GRACE_S] [group]: TERM, wait up to GRACE_S (default 3),
# then KILL, and reap it.  Only acts on our own children.  With "group", also
# ends what is left of its process group (PGID == PID: it was started with
# setsid), i.e. children it spawned -- by group id, never by name.
stop_child() {
    local pid=$1 grace=${2:-3} group=${3:-} deadline st
    [[ -n $pid ]] || return 0
    if is_our_child "$pid"; then
        kill -TERM "$pid" 2>/dev/null
        deadline=$(( $(now_us) + grace * 1000000 ))
        while :; do
            st=$(proc_state "$pid")
            [[ -z $st || $st == Z ]] && break
            if (( $(now_us) > deadline )); then kill -KILL "$pid" 2>/dev/null; break; fi
            sleep 0.02
        done
        wait "$pid" 2>/dev/null
    fi
    # Leftovers of its own process group (children it spawned), by group id.
    if [[ $group == group ]] && kill -0 -- "-$pid" 2>/dev/null; then
        kill -TERM -- "-$pid" 2>/dev/null; sleep 0.2
        kill -KILL -- "-$pid" 2>/dev/null
    fi
    return 0
}

# xvfb_start FIRST_DISPLAY [GEOMETRY]: start Xvfb on the first free display
# number >= FIRST_DISPLAY; sets XVFB_PID and XVFB_DISPLAY (":N").
xvfb_start() {
    local n=$1 geom=${2:-1024x768x24} last=$(( $1 + 40 )) deadline lockpid st
    for (( ; n <= last; n++ )); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
        Xvfb ":$n" -screen 0 "$geom" -nolisten tcp -noreset \
            >"$MW_TMP/xvfb-$n.log" 2>&1 </dev/null &
        XVFB_PID=$!
        deadline=$(( $(now_us) + 10000000 ))
        while :; do
            st=$(proc_state "$XVFB_PID")
            if [[ -z $st || $st == Z ]]; then      # lost a race for :n
                wait "$XVFB_PID" 2>/dev/null; XVFB_PID=; break
            fi
            if xdpyinfo -display ":$n" >/dev/null 2>&1; then
                lockpid=
                { read -r lockpid < "/tmp/.X$n-lock"; } 2>/dev/null
                if [[ ${lockpid// /} == "$XVFB_PID" ]]; then
                    XVFB_DISPLAY=":$n"; return 0
                fi
            fi
            if (( $(now_us) > deadline )); then
                echo "xvfb: :$n did not answer within 10 s" >&2
                stop_child "$XVFB_PID"; XVFB_PID=; break
            fi
            sleep 0.05
        done
    done
    echo "xvfb: no free display in :$1..:$last could be started" >&2
    return 1
}

xvfb_stop() {
    [[ -n $XVFB_PID ]] && stop_child "$XVFB_PID" 5
    XVFB_PID=
}

# wm_start: openbox on the private display (a maximised session window, activation and stacking as
# on a desktop), its PID in WM_PID; fails when it has not announced itself within 5 s.
wm_start() {
    ( run_env; exec openbox --sm-disable ) >/dev/null 2>&1 &
    WM_PID=$!
    for _ in $(seq 100); do
        wmctrl -m >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    wmctrl -m >/dev/null 2>&1
}

# bench_cleanup_on_exit NAME [GRACE]: at exit, stop what the script started (PROG_PID given GRACE
# seconds, default 2, then WATCH_PID, WM_PID, Xvfb), close WFD and remove MW_TMP. Ctrl-C says
# "NAME: interrupted".
PROG_PID= WM_PID= WATCH_PID= WFD=
bench_cleanup_on_exit() {
    BENCH_NAME=$1 BENCH_GRACE=${2:-2}
    trap bench_cleanup EXIT
    trap 'echo "$BENCH_NAME: interrupted" >&2; exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
}
bench_cleanup() {
    trap - EXIT INT TERM HUP
    [[ -n $PROG_PID ]] && stop_child "$PROG_PID" "$BENCH_GRACE" group
    [[ -n $WATCH_PID ]] && stop_child "$WATCH_PID" 1
    [[ -n $WM_PID ]] && stop_child "$WM_PID" 2
    xvfb_stop
    [[ -n $WFD ]] && exec {WFD}>&-
    [[ -n ${MW_TMP:-} ]] && rm -rf "$MW_TMP"
}

# cpu_ticks PID: utime+stime of the whole process (all threads) from
# /proc/PID/stat, in clock ticks (1/100 s).
cpu_ticks() {
    local line
    { read -r line < "/proc/$1/stat"; } 2>/dev/null || return 1
    line=${line##*) }
    set -- $line
    printf '%s' $(( ${12} + ${13} ))
}

# cpu_ns PID: the CPU time (ns) the process has used, every thread counted, ended ones too (its
# POSIX CPU clock, read by proccpu). Without proccpu: the sum of sum_exec_runtime over the live
# threads from /proc/PID/task/*/schedstat, which forgets threads that have ended.
cpu_ns() {
    local f a rest sum=0
    if [[ -n ${PROCCPU:-} ]]; then
        a=$("$PROCCPU" "$1") && [[ -n $a ]] && { printf '%s' "$a"; return 0; }
        printf '0'; return 0
    fi
    for f in /proc/"$1"/task/*/schedstat; do
        { read -r a rest < "$f"; } 2>/dev/null && sum=$(( sum + a ))
    done
    printf '%s' "$sum"
}

# ctx_switches PID: voluntary + involuntary context switches summed over the live threads; while a
# program sleeps, each one is a wake-up.
ctx_switches() {
    local f k v sum=0
    for f in /proc/"$1"/task/*/status; do
        while read -r k v; do
            [[ $k == voluntary_ctxt_switches: || $k == nonvoluntary_ctxt_switches: ]] && sum=$(( sum + v ))
        done 2>/dev/null < "$f"
    done
    printf '%s' "$sum"
}

# status_kib PID FIELD: VmHWM / VmRSS ... in KiB from /proc/PID/status.
status_kib() {
    local k v rest
    while read -r k v rest; do
        [[ $k == "$2:" ]] && { printf '%s' "$v"; return 0; }
    done 2>/dev/null < "/proc/$1/status"
    return 1
}

# stats: read numbers on stdin, print "min median max" (median of even count
# = mean of the two middle values).
stats() {
    sort -g | awk '{ v[NR] = $1 }
        END { if (NR == 0) { print "nan nan nan"; exit }
              m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "%.6g %.6g %.6g\n", v[1], m, v[NR] }'
}

# bench_tools NAME...: (re)builds the bench's tools in $BENCH_BUILD (incremental, nice, 2 jobs)
# and sets XWATCH and SESSION_WATCH to their paths, and PROCCPU and PAIRCI when they were built.
# Fails if NAME is still missing.
bench_tools() {
    local name files=$BENCH_BUILD/Makefile
    [[ -f $BENCH_BUILD/build.ninja ]] && files=$BENCH_BUILD/build.ninja
    # Configure whenever the build files are missing (a configure that failed leaves a cache but
    # none) or older than CMakeLists.txt (a tool added since has no rule to build it yet).
    if [[ ! -f $BENCH_BUILD/CMakeCache.txt || ! -f $files || $HERE/CMakeLists.txt -nt $files ]]; then
        nice -n 10 cmake -S "$HERE" -B "$BENCH_BUILD" >"$MW_TMP/bench-cmake.log" 2>&1 || {
            echo "bench: cannot configure the bench tools:" >&2; tail -n 20 "$MW_TMP/bench-cmake.log" >&2; return 1; }
    fi
    nice -n 10 cmake --build "$BENCH_BUILD" -j2 --target "$@" >"$MW_TMP/bench-build.log" 2>&1 || {
        echo "bench: cannot build $*:" >&2; tail -n 20 "$MW_TMP/bench-build.log" >&2; return 1; }
    for name in "$@"; do
        [[ -x $BENCH_BUILD/$name ]] || { echo "bench: no $BENCH_BUILD/$name" >&2; return 1; }
    done
    XWATCH=$BENCH_BUILD/xwatch SESSION_WATCH=$BENCH_BUILD/session-watch
    [[ -x $BENCH_BUILD/proccpu ]] && PROCCPU=$BENCH_BUILD/proccpu
    [[ -x $BENCH_BUILD/pairci ]] && PAIRCI=$BENCH_BUILD/pairci
    return 0
}

# private_home DIR: a home, a configuration folder and a runtime folder of their own under DIR,
# for every program the bench starts (run_env puts them in place).
private_home() {
    BENCH_HOME=$1/home
    mkdir -p "$BENCH_HOME/.config" "$1/xdg"
    chmod 700 "$1/xdg"
    BENCH_RUNTIME=$1/xdg
}

# run_env: in the subshell that starts a program, its environment: the private Xvfb, the private
# folders, and nothing that would send Qt elsewhere than to X.
run_env() {
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
    export DISPLAY=$XVFB_DISPLAY HOME=$BENCH_HOME XDG_CONFIG_HOME=$BENCH_HOME/.config \
        XDG_RUNTIME_DIR=$BENCH_RUNTIME
}

# window_size ID: the window's outer size as WIDTHxHEIGHT.
window_size() {
    DISPLAY=$XVFB_DISPLAY xwininfo -id "$1" 2>/dev/null |
        awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { if (w) printf "%sx%s", w, h }'
}

# load_average: the machine's 1-minute load average (other work competing for the cores).
load_average() { local a _; read -r a _ < /proc/loadavg; printf '%s' "$a"; }
