#!/usr/bin/env bash
# measure-start.sh -- start-up time, memory and idle CPU of the program against the floor (a bare
# Qt window of the same title, client size and menu bar), under a private Xvfb.
#
# Program and floor are started in turn, each program run paired with the floor run after it. For
# the start, the CPU used up to the map and the memory, it prints the median of the pair ratios
# program/floor with a 95 % bootstrap interval over the pairs (pairci, seeded: the same figures
# give the same interval), and judges the goals on the interval's upper bound:
#   start <= 1.15 x the floor, peak RSS <= 1.10 x the floor.
#
# usage: measure-start.sh [options] [PROGRAM]
#   PROGRAM             the program's binary (default: build/KavoraFreeTattvas of this tree)
#   -f, --floor CMD     what it is compared with (default: the bench build's floor);
#                       --floor '' measures PROGRAM alone
#   -n, --runs N        measured pairs (default 31): PROGRAM, floor, PROGRAM, floor, ...
#   -w, --warmup N      unrecorded warm-up runs of each first (default 1)
#   -t, --title T       exact window title (default "Kavora Tattvas v1.15")
#       --timeout S     longest wait for the window (default 30 s)
#       --idle S        length of the idle window (default 3 s)
#       --settle S      the idle window starts this long after the map, once the first
#                       paint is done (default 0.5 s)
#       --rss-at S      when VmRSS is read after the map (default 1 s)
#       --display N     first X display number to try (default 97)
#       --tsv FILE      also write every run's raw figures to FILE
#       --from FILE     start nothing: the figures of a FILE written by --tsv, taken again
#       --seed N        seed of the bootstrap resampling (default 1)
#       --check         exit 1 when a goal is not met (needs a floor)
#
# Per run: exec -> window with that exact title mapped and IsViewable, seen as X events by xwatch
# (no polling); the CPU the program used by then; VmHWM (peak RSS) at the end of the run; VmRSS
# --rss-at s after the map; CPU over the idle window [map + --settle, map + --settle + --idle] as
# utime+stime of /proc/PID/stat (10 ms ticks) and in ns from the process's CPU clock (proccpu: all
# threads, also those that ended before the reading), and
# the wake-ups (context switches of all its threads) in that window; the Xvfb's CPU over the same
# window. An idle program has no wake-up at all there.
# The program is then ended by its PID (TERM, KILL after 3 s) and what is left of its process group.
# After the warm-up, each window's outer size is printed, so that a floor that no longer matches
# the program's window shows.
#
# Each command runs through setsid (its PID is its own), with DISPLAY, a private HOME,
# XDG_CONFIG_HOME and XDG_RUNTIME_DIR (kept over the runs: the program's settings file stays as a
# user's would), no QT_QPA_PLATFORM, stdin from /dev/null; its output goes to a log shown if a run
# fails.
set -u
set -o pipefail

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO=$(cd "$HERE/.." && pwd)
BENCH_BUILD=${BENCH_BUILD:-$HERE/build}
RUNS=31 WARMUP=1 TITLE="Kavora Tattvas v1.15" TIMEOUT=30 IDLE=3 SETTLE=0.5 RSS_AT=1 FIRST_DISPLAY=97 TSV=
FROM= SEED=1 CHECK=0 RESAMPLES=10000
# The goals, as ratios to the floor, judged on the upper bound of the 95 % interval.
GOAL_START=1.15 GOAL_PEAK_RSS=1.10
CMD_A=$REPO/build/KavoraFreeTattvas
CMD_B=$BENCH_BUILD/floor

die() { echo "measure-start: $*" >&2; exit 2; }
usage() { sed -n '2,/^set -u/{/^set -u/d;s/^# \{0,1\}//;p}' "${BASH_SOURCE[0]}"; exit "${1:-0}"; }

pos=()
while (( $# )); do
    case $1 in
        -f|--floor) CMD_B=${2?}; shift 2 ;;
        -n|--runs) RUNS=${2:?}; shift 2 ;;
        -w|--warmup) WARMUP=${2:?}; shift 2 ;;
        -t|--title) TITLE=${2?}; shift 2 ;;
        --timeout) TIMEOUT=${2:?}; shift 2 ;;
        --idle) IDLE=${2:?}; shift 2 ;;
        --settle) SETTLE=${2:?}; shift 2 ;;
        --rss-at) RSS_AT=${2:?}; shift 2 ;;
        --display) FIRST_DISPLAY=${2:?}; shift 2 ;;
        --tsv) TSV=${2:?}; shift 2 ;;
        --from) FROM=${2:?}; shift 2 ;;
        --seed) SEED=${2:?}; shift 2 ;;
        --check) CHECK=1; shift ;;
        -h|--help) usage 0 ;;
        -*) die "unknown option $1 (see --help)" ;;
        *) pos+=("$1"); shift ;;
    esac
done
(( ${#pos[@]} <= 1 )) || usage 2
(( ${#pos[@]} == 1 )) && CMD_A=${pos[0]}
[[ $RUNS =~ ^[1-9][0-9]*$ && $WARMUP =~ ^[0-9]+$ ]] || die "bad --runs/--warmup"
for v in "$IDLE" "$SETTLE" "$RSS_AT"; do [[ $v =~ ^[0-9]+(\.[0-9]+)?$ ]] || die "bad --idle/--settle/--rss-at"; done
[[ $TIMEOUT =~ ^[0-9]+$ ]] || die "bad --timeout (whole seconds)"
[[ $SEED =~ ^[0-9]+$ ]] || die "bad --seed (a whole number)"
[[ -z $FROM || -r $FROM ]] || die "cannot read $FROM"
[[ -z $FROM || -z $TSV ]] || die "--from and --tsv together: the figures are in $FROM already"
[[ $CHECK == 0 || -n $CMD_B || -n $FROM ]] || die "--check needs a floor: the goals are ratios to it"
RSS_AT_US=$(awk -v s="$RSS_AT" 'BEGIN { printf "%d", s * 1000000 }')
IDLE_US=$(awk -v s="$IDLE" 'BEGIN { printf "%d", s * 1000000 }')
SETTLE_US=$(awk -v s="$SETTLE" 'BEGIN { printf "%d", s * 1000000 }')
(( RSS_AT_US <= SETTLE_US + IDLE_US )) || die "--rss-at must fall before the end of the idle window"

eval "ARGV_A=($CMD_A)" || die "cannot parse command: $CMD_A"
ARGV_B=()
[[ -n $CMD_B ]] && { eval "ARGV_B=($CMD_B)" || die "cannot parse command: $CMD_B"; }
[[ -n $FROM || -x ${ARGV_A[0]} ]] || command -v "${ARGV_A[0]}" >/dev/null || die "no program ${ARGV_A[0]} (build it first)"

for t in Xvfb xdpyinfo xwininfo setsid sort awk; do
    command -v "$t" >/dev/null || die "needs $t (apt-get install xvfb x11-utils util-linux)"
done

MW_TMP=$(mktemp -d /tmp/measure-start.XXXXXX) || die "mktemp failed"
# shellcheck source=lib-xvfb.sh
source "$HERE/lib-xvfb.sh"

bench_cleanup_on_exit measure-start

if [[ -n $FROM ]]; then
    bench_tools pairci || exit 2
else
    bench_tools xwatch floor proccpu pairci || exit 2
    [[ -z $CMD_B || -x ${ARGV_B[0]} ]] || command -v "${ARGV_B[0]}" >/dev/null || die "no floor ${ARGV_B[0]}"
    xvfb_start "$FIRST_DISPLAY" 1024x768x24 || exit 1
    private_home "$MW_TMP"
    mkfifo "$MW_TMP/watch.fifo" && exec {WFD}<>"$MW_TMP/watch.fifo" || die "fifo failed"
fi

# wait_mapped T0_US: waits for xwatch's word that the window is mapped and viewable. Sets MAP_US
# (wall clock of the map) and MAP_WIN. Returns 1 on timeout or when the program died.
wait_mapped() {
    local line deadline=$(( $1 + TIMEOUT * 1000000 )) st
    MAP_US= MAP_WIN=
    while :; do
        if read -r -t 0.2 -u "$WFD" line; then
            case $line in
                mapped\ *)
                    read -r _ MAP_WIN MAP_US <<< "$line"
                    MAP_US=${MAP_US//[!0-9]/}
                    return 0 ;;
                timeout) return 1 ;;
            esac
        fi
        st=$(proc_state "$PROG_PID"); [[ -z $st || $st == Z ]] && return 1
        (( $(now_us) > deadline )) && return 1
    done
}

# one_run LABEL ARGV... ; sets R_* figures; returns 1 on failure.
RUN_NO=0
one_run() {
    local label=$1; shift
    local t0 s0 c0 n0 x0 w0 c1 n1 x1 w1 log line
    RUN_NO=$(( RUN_NO + 1 ))
    log="$MW_TMP/run-$RUN_NO-$label.log"
    R_START= R_SCPU= R_HWM= R_RSS= R_CPU= R_CPUNS= R_WAKE= R_XCPU= R_GEOM=
    DISPLAY=$XVFB_DISPLAY "$XWATCH" "$TITLE" "$TIMEOUT" 1>&"$WFD" 2>>"$MW_TMP/xwatch.log" &
    WATCH_PID=$!
    if ! read -r -t 10 -u "$WFD" line || [[ $line != ready ]]; then
        echo "measure-start: watcher did not start" >&2; cat "$MW_TMP/xwatch.log" >&2
        stop_child "$WATCH_PID" 1; WATCH_PID=; return 1
    fi
    t0=$(now_us)
    ( run_env; exec setsid "$@" </dev/null >"$log" 2>&1 ) &
    PROG_PID=$!
    # The subshell execs setsid, which (not being a group leader) calls setsid() and execs in
    # place: PROG_PID becomes the program itself.
    if ! wait_mapped "$t0"; then
        echo "measure-start: [$label] no viewable window titled '$TITLE' within ${TIMEOUT}s" \
             "(or the program exited); its output:" >&2
        tail -n 20 "$log" >&2
        stop_child "$PROG_PID" 2 group; PROG_PID=
        stop_child "$WATCH_PID" 1; WATCH_PID=
        return 1
    fi
    s0=$(cpu_ns "$PROG_PID")
    R_SCPU=$(awk -v a="$s0" 'BEGIN { printf "%.1f", a / 1e6 }')
    wait "$WATCH_PID" 2>/dev/null; WATCH_PID=
    R_START=$(awk -v a="$MAP_US" -v b="$t0" 'BEGIN { printf "%.1f", (a - b) / 1000 }')
    if (( RSS_AT_US < SETTLE_US )); then
        sleep_until_us $(( MAP_US + RSS_AT_US )); R_RSS=$(status_kib "$PROG_PID" VmRSS)
    fi
    sleep_until_us $(( MAP_US + SETTLE_US ))
    n0=$(cpu_ns "$PROG_PID"); w0=$(ctx_switches "$PROG_PID"); c0=$(cpu_ticks "$PROG_PID"); x0=$(cpu_ns "$XVFB_PID")
    if (( RSS_AT_US >= SETTLE_US )); then
        sleep_until_us $(( MAP_US + RSS_AT_US )); R_RSS=$(status_kib "$PROG_PID" VmRSS)
    fi
    [[ $label == warm* ]] && R_GEOM=$(window_size "$MAP_WIN")
    sleep_until_us $(( MAP_US + SETTLE_US + IDLE_US ))
    n1=$(cpu_ns "$PROG_PID"); w1=$(ctx_switches "$PROG_PID"); c1=$(cpu_ticks "$PROG_PID"); x1=$(cpu_ns "$XVFB_PID")
    R_HWM=$(status_kib "$PROG_PID" VmHWM)
    if [[ -z $c0 || -z $c1 || -z $R_RSS || -z $R_HWM ]]; then
        echo "measure-start: [$label] the program exited during the idle window; its output:" >&2
        tail -n 20 "$log" >&2
        stop_child "$PROG_PID" 2 group; PROG_PID=
        return 1
    fi
    R_CPU=$(awk -v a="$c1" -v b="$c0" 'BEGIN { printf "%.2f", (a - b) / 100 }')
    R_CPUNS=$(awk -v a="$n1" -v b="$n0" 'BEGIN { printf "%.2f", (a - b) / 1e6 }')
    R_XCPU=$(awk -v a="$x1" -v b="$x0" 'BEGIN { printf "%.2f", (a - b) / 1e6 }')
    R_WAKE=$(( w1 - w0 ))
    stop_child "$PROG_PID" 3 group; PROG_PID=
    return 0
}

FIGS=(start_ms start_cpu_ms peak_rss_mib rss_at_mib idle_cpu_s idle_cpu_ms idle_wakeups xsrv_cpu_ms)
FIG_DESC=("exec -> mapped+viewable (ms)"
          "CPU used by then, all threads (ms)"
          "peak RSS, VmHWM (MiB)"
          "RSS ${RSS_AT}s after map, VmRSS (MiB)"
          "idle CPU ${IDLE}s, stat utime+stime (s)"
          "idle CPU ${IDLE}s, all threads (ms)"
          "idle wake-ups ${IDLE}s (ctx switches)"
          "Xvfb CPU same ${IDLE}s (ms)")
desc_of() {  # desc_of FIG
    local i
    for (( i = 0; i < ${#FIGS[@]}; i++ )); do [[ ${FIGS[$i]} == "$1" ]] && { printf '%s' "${FIG_DESC[$i]}"; return; }; done
}
declare -A DATA   # DATA[label,fig] = space-separated values
store() {  # store LABEL: adds the R_* figures of one run
    local l=$1
    DATA[$l,start_ms]+="$R_START "
    DATA[$l,start_cpu_ms]+="$R_SCPU "
    DATA[$l,peak_rss_mib]+="$(awk -v k="$R_HWM" 'BEGIN { printf "%.2f", k / 1024 }') "
    DATA[$l,rss_at_mib]+="$(awk -v k="$R_RSS" 'BEGIN { printf "%.2f", k / 1024 }') "
    # The memory ratios are taken in KiB: MiB to two places would round by up to 0.02 %.
    DATA[$l,peak_rss_mib,kib]+="$R_HWM "
    DATA[$l,rss_at_mib,kib]+="$R_RSS "
    DATA[$l,idle_cpu_s]+="$R_CPU "
    DATA[$l,idle_cpu_ms]+="$R_CPUNS "
    DATA[$l,idle_wakeups]+="$R_WAKE "
    DATA[$l,xsrv_cpu_ms]+="$R_XCPU "
}
record() {  # record LABEL
    local l=$1
    store "$l"
    [[ -n $TSV ]] && printf '%s\t%d\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$l" "$RUN_NO" "$R_START" \
        "$R_SCPU" "$R_HWM" "$R_RSS" "$R_CPU" "$R_CPUNS" "$R_WAKE" "$R_XCPU" >> "$TSV"
    printf '  run %-2d %s: start %6s ms (cpu %5s ms)  peak %6s KiB  rss@%ss %6s KiB  idle cpu %s s (%s ms, %s wake-ups)  Xvfb %s ms\n' \
        "$RUN_NO" "$l" "$R_START" "$R_SCPU" "$R_HWM" "$RSS_AT" "$R_RSS" "$R_CPU" "$R_CPUNS" "$R_WAKE" "$R_XCPU" >&2
}

name_of() {
    if [[ -n $FROM ]]; then echo "(from $FROM)"
    elif [[ $1 == A ]]; then echo "$CMD_A"
    else echo "$CMD_B"; fi
}

if [[ -n $FROM ]]; then
    # The k-th A row and the k-th B row form pair k, as they were run.
    NA=0 NB=0
    while IFS=$'\t' read -r l _ R_START R_SCPU R_HWM R_RSS R_CPU R_CPUNS R_WAKE R_XCPU; do
        case $l in
            A) store A; NA=$(( NA + 1 )) ;;
            B) store B; NB=$(( NB + 1 )) ;;
        esac
    done < "$FROM"
    (( NA > 0 )) || die "no runs in $FROM"
    (( NB == 0 || NB == NA )) || die "$FROM holds $NA program runs and $NB floor runs: they do not pair"
    RUNS=$NA
    (( NB > 0 )) || CMD_B=
else
    echo "measure-start: Xvfb $XVFB_DISPLAY (pid $XVFB_PID, 1024x768x24), map seen as X events (xwatch);" \
         "idle window ${IDLE}s from map+${SETTLE}s" >&2
    echo "measure-start: A = $CMD_A" >&2
    [[ -n $CMD_B ]] && echo "measure-start: B = $CMD_B" >&2
    [[ -n $TSV ]] && printf 'label\trun\tstart_ms\tstart_cpu_ms\tvmhwm_kib\tvmrss_kib\tidle_cpu_s\tidle_cpu_ms\tidle_wakeups\txsrv_cpu_ms\n' > "$TSV"

    LOAD_BEFORE=$(load_average) LOADS=
    FAILED=0 GEOM_A= GEOM_B=
    for (( i = 0; i < WARMUP; i++ )); do
        one_run warmA "${ARGV_A[@]}" || { FAILED=1; break; }
        GEOM_A=$R_GEOM
        echo "  (warm-up A: start $R_START ms, window $GEOM_A, not counted)" >&2
        if [[ -n $CMD_B ]]; then
            one_run warmB "${ARGV_B[@]}" || { FAILED=1; break; }
            GEOM_B=$R_GEOM
            echo "  (warm-up B: start $R_START ms, window $GEOM_B, not counted)" >&2
        fi
    done
    (( FAILED )) && exit 1
    if [[ -n $CMD_B && -n $GEOM_A && $GEOM_A != "$GEOM_B" ]]; then
        echo "measure-start: warning: the windows differ in size (A $GEOM_A, B $GEOM_B): the floor no longer matches" >&2
    fi
    for (( i = 0; i < RUNS; i++ )); do
        sleep 0.2
        LOADS+="$(load_average) "
        one_run A "${ARGV_A[@]}" || { FAILED=1; break; }
        record A
        if [[ -n $CMD_B ]]; then
            sleep 0.2
            one_run B "${ARGV_B[@]}" || { FAILED=1; break; }
            record B
        fi
    done
    (( FAILED )) && { echo "measure-start: a run failed; no figures" >&2; exit 1; }

    read -r LOAD_MIN _ LOAD_MAX < <(tr ' ' '\n' <<< "$LOADS" | grep . | stats)
    printf '\nmachine: %s cores, load average %s before, %s after, %s-%s during the runs\n' \
        "$(nproc)" "$LOAD_BEFORE" "$(load_average)" "$LOAD_MIN" "$LOAD_MAX"
fi

report() {  # report LABEL
    local l=$1 f i=0 mn md mx
    printf '\n%s: %s   (%d runs)\n' "$l" "$(name_of "$l")" "$RUNS"
    printf '  %-44s %10s %10s %10s\n' figure min median max
    for f in "${FIGS[@]}"; do
        read -r mn md mx < <(tr ' ' '\n' <<< "${DATA[$l,$f]}" | grep . | stats)
        MED[$l,$f]=$md
        printf '  %-44s %10s %10s %10s\n' "${FIG_DESC[$i]}" "$mn" "$md" "$mx"
        i=$(( i + 1 ))
    done
}
declare -A MED
report A
summary() {  # summary LABEL
    local l=$1
    printf 'start %s ms (cpu %s ms) | peak RSS %s MiB | RSS@%ss %s MiB | idle CPU %s s/%ss (%s ms, %s wake-ups) | Xvfb %s ms' \
        "${MED[$l,start_ms]}" "${MED[$l,start_cpu_ms]}" "${MED[$l,peak_rss_mib]}" "$RSS_AT" "${MED[$l,rss_at_mib]}" \
        "${MED[$l,idle_cpu_s]}" "$IDLE" "${MED[$l,idle_cpu_ms]}" "${MED[$l,idle_wakeups]}" "${MED[$l,xsrv_cpu_ms]}"
}
if [[ -z $CMD_B ]]; then
    (( CHECK )) && echo "measure-start: --check: no floor, no goal to judge" >&2
    printf '\nSUMMARY (median of %d): %s\n' "$RUNS" "$(summary A)"
    exit $(( CHECK ? 2 : 0 ))
fi
report B

# pair_ratio FIG: "n median lo hi min max" of the pair ratios A/B (pairci).
pair_ratio() {
    local k=$1
    [[ -n ${DATA[A,$1,kib]:-} ]] && k=$1,kib
    paste -d ' ' <(tr ' ' '\n' <<< "${DATA[A,$k]}" | grep .) <(tr ' ' '\n' <<< "${DATA[B,$k]}" | grep .) |
        "$PAIRCI" -b "$RESAMPLES" -s "$SEED"
}
# verdict UPPER GOAL: "met" when the interval's upper bound is at most the goal.
verdict() { awk -v u="$1" -v g="$2" 'BEGIN { print (u + 0 <= g + 0) ? "met" : "not met" }'; }

PAIRED=(start_ms start_cpu_ms peak_rss_mib rss_at_mib)
declare -A PR
printf '\nprogram/floor, %d pairs: median of the pair ratios [95 %% bootstrap interval over the pairs, %d resamples, seed %s]\n' \
    "$RUNS" "$RESAMPLES" "$SEED"
(( RUNS < 31 )) && printf '  (fewer than 31 pairs: the interval is rough)\n'
printf '  %-44s %8s  %-19s  %s\n' figure ratio '95 % interval' 'single pairs'
for f in "${PAIRED[@]}"; do
    read -r _ md lo hi mn mx < <(pair_ratio "$f") || die "pairci failed on $f"
    PR[$f]="$md $lo $hi"
    printf '  %-44s %8s  %-19s  %s\n' "$(desc_of "$f")" "$md" "[$lo, $hi]" "$mn - $mx"
done

# The idle figures are 0 or near it for both: a difference of medians, not a ratio.
printf '\n  %-44s %10s %10s %10s\n' 'idle, medians' A B A-B
for f in idle_cpu_s idle_cpu_ms idle_wakeups xsrv_cpu_ms; do
    printf '  %-44s %10s %10s %10s\n' "$(desc_of "$f")" "${MED[A,$f]}" "${MED[B,$f]}" \
        "$(awk -v a="${MED[A,$f]}" -v b="${MED[B,$f]}" 'BEGIN { printf "%.4g", a - b }')"
done

read -r S_MD S_LO S_HI <<< "${PR[start_ms]}"
read -r C_MD C_LO C_HI <<< "${PR[start_cpu_ms]}"
read -r M_MD M_LO M_HI <<< "${PR[peak_rss_mib]}"
V_START=$(verdict "$S_HI" "$GOAL_START")
V_RSS=$(verdict "$M_HI" "$GOAL_PEAK_RSS")
printf '\ngoals, judged on the upper bound of the 95 %% interval:\n'
printf '  start    <= %s x floor: upper bound %s  %s\n' "$GOAL_START" "$S_HI" "$V_START"
printf '  peak RSS <= %s x floor: upper bound %s  %s\n' "$GOAL_PEAK_RSS" "$M_HI" "$V_RSS"

printf '\nA (median of %d): %s\n' "$RUNS" "$(summary A)"
printf 'B (median of %d): %s\n' "$RUNS" "$(summary B)"
printf 'SUMMARY A/B (median of %d pair ratios [95 %% interval]): start %s [%s, %s] (cpu %s [%s, %s]) | peak RSS %s [%s, %s] | goals: start %s, peak RSS %s\n' \
    "$RUNS" "$S_MD" "$S_LO" "$S_HI" "$C_MD" "$C_LO" "$C_HI" "$M_MD" "$M_LO" "$M_HI" "$V_START" "$V_RSS"
if (( CHECK )) && [[ $V_START != met || $V_RSS != met ]]; then
    exit 1
fi
exit 0
