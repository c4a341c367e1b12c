#!/usr/bin/env bash
# measure-session.sh -- a real vision session, driven as a user would under a private Xvfb with
# openbox: how late each symbol is replaced, and what the waits cost the processor.
#
# usage: measure-session.sh [options] [PROGRAM]
#   PROGRAM             the program's binary (default: build/KavoraFreeTattvas of this tree)
#   -r, --rounds N      rounds (default 5): each shows every marked symbol once, then asks
#                       whether to go on; "Yes" starts the next round, "No" ends the session
#   -m, --marks N       sub-tattvas marked, 2 to 4 (default 2)
#   -d, --duration S    10, 20 or 30 seconds a symbol (default 10)
#       --display N     first X display number to try (default 97)
#       --log FILE      also keep the raw event log there
#
# The session: Tejas chosen from its drop-down list, the first N sub-tattvas marked, the duration
# chosen from its list, Proceed, Start Session. session-watch (an X Damage watcher, see
# session-watch.c) reports each change of the session window's picture and the question box's
# appearance as X events arrive, with the program's CPU time and context switches read at that
# moment. The script only reacts to its lines: nothing polls while the symbols are shown.
#
# Figures, per symbol: lateness = when the next picture (the next symbol, or the question after the
# last one) appeared, minus when this one appeared, minus the duration: what a user sees, so a
# negative one is a symbol cut short (the first one of round 1 is, by the time the new window takes
# to show it: the program's clock starts when it sets the picture). "Worst" is the one farthest
# from zero, either way. Per round: the CPU the
# program used from its first symbol to its last one, per second of that time ("wait"; it includes
# drawing the symbols), and from the first symbol to the question (which includes building the
# box); the wake-ups (context switches) per second of wait; the time from the click (round 1) or
# the "Yes" (later rounds) to the first symbol.
set -u
set -o pipefail

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO=$(cd "$HERE/.." && pwd)
BENCH_BUILD=${BENCH_BUILD:-$HERE/build}
PROGRAM=$REPO/build/KavoraFreeTattvas
ROUNDS=5 MARKS=2 DURATION=10 FIRST_DISPLAY=97 KEEP_LOG=
TITLE="Kavora Tattvas v1.15" BOX="Kavora Tattvas"

die() { echo "measure-session: $*" >&2; exit 2; }
usage() { sed -n '2,/^set -u/{/^set -u/d;s/^# \{0,1\}//;p}' "${BASH_SOURCE[0]}"; exit "${1:-0}"; }

pos=()
while (( $# )); do
    case $1 in
        -r|--rounds) ROUNDS=${2:?}; shift 2 ;;
        -m|--marks) MARKS=${2:?}; shift 2 ;;
        -d|--duration) DURATION=${2:?}; shift 2 ;;
        --display) FIRST_DISPLAY=${2:?}; shift 2 ;;
        --log) KEEP_LOG=${2:?}; shift 2 ;;
        -h|--help) usage 0 ;;
        -*) die "unknown option $1 (see --help)" ;;
        *) pos+=("$1"); shift ;;
    esac
done
(( ${#pos[@]} <= 1 )) || usage 2
(( ${#pos[@]} == 1 )) && PROGRAM=${pos[0]}
[[ $ROUNDS =~ ^[1-9][0-9]*$ ]] || die "bad --rounds"
[[ $MARKS =~ ^[2-4]$ ]] || die "--marks must be 2, 3 or 4"
case $DURATION in 10) DUR_INDEX=0 ;; 20) DUR_INDEX=1 ;; 30) DUR_INDEX=2 ;; *) die "--duration must be 10, 20 or 30" ;; esac
[[ -x $PROGRAM ]] || die "no program $PROGRAM (build it first)"
for t in Xvfb xdpyinfo xwininfo xdotool openbox wmctrl setsid awk; do
    command -v "$t" >/dev/null || die "needs $t (apt-get install xvfb x11-utils xdotool openbox wmctrl)"
done

MW_TMP=$(mktemp -d /tmp/measure-session.XXXXXX) || die "mktemp failed"
# shellcheck source=lib-xvfb.sh
source "$HERE/lib-xvfb.sh"

bench_cleanup_on_exit measure-session

bench_tools xwatch session-watch || exit 2
xvfb_start "$FIRST_DISPLAY" 1024x768x24 || exit 1
private_home "$MW_TMP"
export DISPLAY=$XVFB_DISPLAY
mkfifo "$MW_TMP/watch.fifo" && exec {WFD}<>"$MW_TMP/watch.fifo" || die "fifo failed"
LOG=$MW_TMP/events.log
: > "$LOG"

fail() {
    echo "measure-session: $*" >&2
    if [[ -s $LOG ]]; then echo "--- events so far:" >&2; cat "$LOG" >&2; fi
    if [[ -s $MW_TMP/app.log ]]; then echo "--- program output:" >&2; tail -n 20 "$MW_TMP/app.log" >&2; fi
    exit 1
}

wm_start || fail "openbox did not start"

# watch_start: xwatch for the next new window titled $TITLE; watch_wait: its id, or failure.
watch_start() {
    local line
    "$XWATCH" "$TITLE" 20 1>&"$WFD" 2>>"$MW_TMP/xwatch.log" &
    WATCH_PID=$!
    read -r -t 10 -u "$WFD" line && [[ $line == ready ]] || fail "the window watcher did not start"
}
watch_wait() {
    local line
    read -r -t 25 -u "$WFD" line || true
    wait "$WATCH_PID" 2>/dev/null; WATCH_PID=
    [[ $line == mapped\ * ]] || return 1
    read -r _ WIN _ <<< "$line"
    WIN=$(( WIN ))
}

# click WINDOW X Y: a click at (X, Y) of the window's client area, below its 19 px menu bar.
click() {
    xdotool mousemove --window "$1" "$2" $(( $3 + 19 )) click 1
}

watch_start
( run_env; exec setsid "$PROGRAM" </dev/null >"$MW_TMP/app.log" 2>&1 ) &
PROG_PID=$!
watch_wait || fail "the main window did not appear"
MAIN=$WIN
sleep 0.5

# Tejas: the second item of the tattva list (arrow of the drop-down at 309, 82).
click "$MAIN" 309 82; sleep 0.4
xdotool key Down Return; sleep 0.4
# The first two sub-tattva rows by click (the list at 160, 104 shows two rows of 14 px), the
# others by moving down the list and Space.
click "$MAIN" 200 113; sleep 0.2
click "$MAIN" 200 127; sleep 0.2
for (( m = 3; m <= MARKS; m++ )); do
    xdotool key Down space; sleep 0.2
done
# The duration from its list (arrow at 309, 162).
click "$MAIN" 309 162; sleep 0.4
xdotool key Home
for (( i = 0; i < DUR_INDEX; i++ )); do xdotool key Down; done
xdotool key Return; sleep 0.4

# Proceed: the card is a new window.
watch_start
click "$MAIN" 256 375
watch_wait || fail "no card after Proceed (no sub-tattva marked?)"
CARD=$WIN
sleep 0.5

# The session.
TIMEOUT=$(( ROUNDS * (MARKS * DURATION + 15) + 30 ))
"$SESSION_WATCH" "$PROG_PID" "$TITLE" "$BOX" "$TIMEOUT" 1>&"$WFD" 2>>"$MW_TMP/watch.log" &
WATCH_PID=$!
read -r -t 10 -u "$WFD" line && [[ $line == ready ]] || fail "session-watch did not start"
echo "measure-session: Xvfb $XVFB_DISPLAY + openbox; $PROGRAM; $ROUNDS round(s) of $MARKS symbols, $DURATION s each" >&2
LOAD_BEFORE=$(load_average)
t=$EPOCHREALTIME
click "$CARD" 236 415
echo "click $t" >> "$LOG"
round=1
while :; do
    read -r -t $(( MARKS * DURATION + 20 )) -u "$WFD" line || fail "nothing happened for too long (round $round)"
    echo "$line" >> "$LOG"
    case $line in
        timeout) fail "session-watch timed out" ;;
        box\ *)
            read -r _ box _ <<< "$line"
            sleep 0.3
            if (( round < ROUNDS )); then
                xdotool windowactivate --sync "$(( box ))" key --clearmodifiers alt+y
                echo "answer $EPOCHREALTIME" >> "$LOG"
                echo "  round $round done" >&2
                round=$(( round + 1 ))
            else
                xdotool windowactivate --sync "$(( box ))" key --clearmodifiers alt+n
                echo "  round $round done" >&2
                break
            fi ;;
    esac
done
sleep 0.5
stop_child "$WATCH_PID" 1; WATCH_PID=
stop_child "$PROG_PID" 3 group; PROG_PID=
[[ -n $KEEP_LOG ]] && cp "$LOG" "$KEEP_LOG"

LOAD_AFTER=$(load_average)
# The watcher's lines and this script's own interleave: put them in time order first.
awk '{ t = ($1 == "click" || $1 == "answer" || $1 == "change") ? $2 : $3; print t, $0 }' "$LOG" |
    sort -g -k1,1 > "$MW_TMP/sorted.log"
# A symbol fills the picture box: the place and size that most changes share. Other changes (the
# question box over the window, a repaint while it goes) are not symbols.
SYMBOL_BOX=$(awk '$2 == "change" { print $5, $6, $7, $8 }' "$MW_TMP/sorted.log" | sort | uniq -c |
    sort -k1,1nr | awk 'NR == 1 { print $2, $3, $4, $5 }')
[[ -n $SYMBOL_BOX ]] || fail "the session window showed nothing"

awk -v marks="$MARKS" -v dur="$DURATION" -v rounds="$ROUNDS" -v sbox="$SYMBOL_BOX" '
    $2 == "click" || $2 == "answer" { r++; start[r] = $1; phase = 1; n[r] = 0; next }
    $2 == "change" {
        if (phase != 1 || $5 " " $6 " " $7 " " $8 != sbox || $4 == shown) { others++; next }
        shown = $4; k = ++n[r]; at[r, k] = $1; cpu[r, k] = $9; sw[r, k] = $10; next
    }
    $2 == "box" { if (phase == 1) { phase = 2; bt[r] = $1; bcpu[r] = $5; bsw[r] = $6 }; next }
    END {
        if (r != rounds) { print "ERR", r, "rounds started,", rounds, "expected"; exit }
        for (i = 1; i <= r; i++) {
            if (n[i] != marks) { print "ERR round", i, "showed", n[i] + 0, "symbols,", marks, "expected"; exit }
            if (!bt[i]) { print "ERR round", i, "asked no question"; exit }
            for (k = 1; k <= marks; k++) {
                next_t = (k < marks) ? at[i, k + 1] : bt[i]
                printf "SYM %d %d %.3f %.4f %.2f %s\n", i, k, at[i, k] - start[1], next_t - at[i, k],
                    (next_t - at[i, k] - dur) * 1000, (k < marks) ? "symbol" : "question"
            }
            wait_s = at[i, marks] - at[i, 1]
            round_s = bt[i] - at[i, 1]
            printf "ROUND %d %.1f %.4f %.2f %.4f %.4f %.3f\n", i, (at[i, 1] - start[i]) * 1000,
                (cpu[i, marks] - cpu[i, 1]) / 1e6 / wait_s, (sw[i, marks] - sw[i, 1]) / wait_s,
                (bcpu[i] - cpu[i, 1]) / 1e6 / round_s, (cpu[i, marks] - cpu[i, 1]) / 1e6, wait_s
        }
        print "OTHERS", others + 0
    }' "$MW_TMP/sorted.log" > "$MW_TMP/figures"
grep -q '^ERR' "$MW_TMP/figures" && fail "$(sed -n 's/^ERR //p' "$MW_TMP/figures")"

col() {  # col KEY FIELD [FILTER-FIELD VALUE]: one column of the figures
    awk -v key="$1" -v f="$2" -v ff="${3:-0}" -v fv="${4:-}" '$1 == key && (ff == 0 || $ff == fv) { print $f }' \
        "$MW_TMP/figures"
}
range() { local mn md mx; read -r mn md mx < <(stats); printf '%s [%s .. %s]' "$md" "$mn" "$mx"; }

printf '\nmachine: %s cores, load average %s before, %s after\n' "$(nproc)" "$LOAD_BEFORE" "$LOAD_AFTER"
printf '\nround symbol  shown at (s)  held (s)  late (ms)  replaced by\n'
awk '$1 == "SYM" { printf "%5d %6d %13.3f %9.4f %10.2f  %s\n", $2, $3, $4, $5, $6, $7 }' "$MW_TMP/figures"
printf '\nround  first symbol after click/Yes (ms)  wait CPU (ms/s)  wake-ups/s  with question CPU (ms/s)\n'
awk '$1 == "ROUND" { printf "%5d %36.1f %16.4f %11.2f %25.4f\n", $2, $3, $4, $5, $6 }' "$MW_TMP/figures"

WAIT_TOTAL=$(awk '$1 == "ROUND" { c += $7; s += $8 } END { printf "%.4f", c / s }' "$MW_TMP/figures")
LATE_ALL=$(col SYM 6 | range)
LATE_SYM=$(col SYM 6 7 symbol | range)
LATE_Q=$(col SYM 6 7 question | range)
printf '\nlateness, all %d symbols (ms): median [min .. max] %s\n' "$(col SYM 6 | wc -l)" "$LATE_ALL"
printf '  replaced by the next symbol:    %s\n' "$LATE_SYM"
printf '  replaced by the question:       %s\n' "$LATE_Q"
printf 'first symbol after click/Yes (ms): %s\n' "$(col ROUND 3 | range)"
printf 'wait CPU per round (ms per s):     %s\n' "$(col ROUND 4 | range)"
printf 'wake-ups per s of wait:            %s\n' "$(col ROUND 5 | range)"
printf 'CPU incl. the question (ms per s): %s\n' "$(col ROUND 6 | range)"
printf 'other changes of the window (not symbols): %s\n' "$(col OTHERS 2)"
# Worst: the one farthest from its due time, early (a symbol cut short) or late.
WORST=$(col SYM 6 | awk '{ a = $1 < 0 ? -$1 : $1; if (NR == 1 || a > m) { m = a; w = $1 } } END { print w }')
printf 'SUMMARY (%d rounds x %d symbols, %d s): wait CPU %s ms/s = %s%% of a core | lateness median %s ms, worst %s ms\n' \
    "$ROUNDS" "$MARKS" "$DURATION" "$WAIT_TOTAL" "$(awk -v c="$WAIT_TOTAL" 'BEGIN { printf "%.3f", c / 10 }')" \
    "$(col SYM 6 | stats | awk '{ print $2 }')" "$WORST"
