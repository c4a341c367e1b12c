#!/usr/bin/env bash
# profile-start.sh -- where a program's start-up goes, up to its first window: callgrind counts
# the instructions from exec until the window is viewable (seen by xwatch), then dumps.
#
# usage: profile-start.sh [PROGRAM [OUT_FILE]]
#   PROGRAM    default build/KavoraFreeTattvas of this tree (the bench's floor works too)
#   OUT_FILE   where the callgrind profile goes (default /tmp/callgrind.start.<name>)
#
# Prints the functions with the most instructions, self and inclusive. Instruction counts, not
# time: I/O, page faults and waiting for the X server do not show; they are steady from run to
# run, so two profiles compare where timings are noisy. Under callgrind the program runs some
# 50 times slower; the window is given 120 s.
set -u
set -o pipefail

case ${1:-} in -h|--help) sed -n '2,/^set -u/{/^set -u/d;s/^# \{0,1\}//;p}' "${BASH_SOURCE[0]}"; exit 0 ;; esac
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO=$(cd "$HERE/.." && pwd)
BENCH_BUILD=${BENCH_BUILD:-$HERE/build}
PROGRAM=${1:-$REPO/build/KavoraFreeTattvas}
OUT=${2:-/tmp/callgrind.start.$(basename "$PROGRAM")}
TITLE="Kavora Tattvas v1.15"

die() { echo "profile-start: $*" >&2; exit 2; }
[[ -x $PROGRAM ]] || die "no program $PROGRAM"
for t in valgrind callgrind_control callgrind_annotate Xvfb xdpyinfo; do
    command -v "$t" >/dev/null || die "needs $t (apt-get install valgrind xvfb x11-utils)"
done

MW_TMP=$(mktemp -d /tmp/profile-start.XXXXXX) || die "mktemp failed"
# shellcheck source=lib-xvfb.sh
source "$HERE/lib-xvfb.sh"
bench_cleanup_on_exit profile-start 5

bench_tools xwatch || exit 2
xvfb_start 97 1024x768x24 || exit 1
private_home "$MW_TMP"
DISPLAY=$XVFB_DISPLAY "$XWATCH" "$TITLE" 120 > "$MW_TMP/watch.out" 2>&1 &
WATCH_PID=$!
for _ in $(seq 100); do [[ -s $MW_TMP/watch.out ]] && break; sleep 0.05; done
( run_env; exec setsid valgrind --tool=callgrind --callgrind-out-file="$OUT" "$PROGRAM" \
    </dev/null >"$MW_TMP/app.log" 2>&1 ) &
PROG_PID=$!
wait "$WATCH_PID"; WATCH_PID=
grep -q '^mapped' "$MW_TMP/watch.out" || { tail "$MW_TMP/app.log" >&2; die "no window"; }
sleep 0.5 # the first paint
callgrind_control -d "$PROG_PID" >/dev/null || die "callgrind_control could not dump"
stop_child "$PROG_PID" 5 group; PROG_PID=
# The dump asked for is the file with the highest number; the one written at exit comes after.
DUMP=$(ls -1 "$OUT".* 2>/dev/null | sort -t. -k3n | head -n1)
[[ -n $DUMP ]] || DUMP=$OUT
echo "profile-start: $PROGRAM, up to its first window; profile in $DUMP"
callgrind_annotate --inclusive=yes "$DUMP" 2>/dev/null | sed -n '1,60p'
echo "--- self:"
callgrind_annotate "$DUMP" 2>/dev/null | sed -n '/^Ir/,$p' | sed -n '1,35p'
