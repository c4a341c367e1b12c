#!/usr/bin/env bash
# screenshots.sh -- a picture of every window of the program, and a pixel-for-pixel comparison of
# two sets of them (a change that should not alter the look must leave every pixel alone).
#
# usage: screenshots.sh shoot [options] PROGRAM DIR
#        screenshots.sh compare DIR_A DIR_B [DIFF_DIR]
#
# shoot: under a private Xvfb (1024x768x24) with openbox, with a fresh HOME for every start, it
# captures each window alone (import -window ID, the client area without the frame) into DIR:
#   main.png      the main window as it starts
#   about.png     Help > About Software
#   card.png      Tejas chosen, its first sub-tattva marked, Proceed
#   session.png   Start Session: the session window with its first symbol
#   exit.png      the main window's Exit: the exit window
# Some windows draw lots at start (the main window which of its two offers lies in front, the exit
# window one of four appeals), so the program is started again (main window, then Exit) until every
# look has been seen, at most --starts times; each new look of a window is kept as NAME.2.png,
# NAME.3.png ... (DIR's pictures are replaced). Every window is captured twice 0.6 s apart, the pointer out of the way, so that
# a blinking caret shows up as a second look too.
#   -s, --starts N      most starts of the program (default 30)
#       --display N     first X display number to try (default 97)
#
# compare: for every window NAME, each look in DIR_A must be identical (compare -metric AE, no
# fuzz) to a look of the same NAME in DIR_B, and the other way round. Prints one line per window
# and, for a look without a match, how many pixels differ from the nearest one; with DIFF_DIR, a
# difference picture of each such pair is written there. Exit 1 if any window differs or is
# missing on either side.
set -u
set -o pipefail

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
BENCH_BUILD=${BENCH_BUILD:-$HERE/build}
TITLE="Kavora Tattvas v1.15"
STARTS=30 FIRST_DISPLAY=97
# How many looks each window has: the number of distinct outcomes of its draws at start.
declare -A LOOKS=([main]=2 [about]=1 [card]=1 [session]=1 [exit]=4)
WINDOWS=(main about card session exit)

die() { echo "screenshots: $*" >&2; exit 2; }
usage() { sed -n '2,/^set -u/{/^set -u/d;s/^# \{0,1\}//;p}' "${BASH_SOURCE[0]}"; exit "${1:-0}"; }

# ---- compare ---------------------------------------------------------------------------------

# pixels_differ A B: the number of differing pixels, or "size WxH/WxH" when the sizes differ.
pixels_differ() {
    local sa sb out
    sa=$(identify -format '%wx%h' "$1") sb=$(identify -format '%wx%h' "$2")
    [[ $sa == "$sb" ]] || { echo "size $sa/$sb"; return; }
    out=$(compare -metric AE "$1" "$2" null: 2>&1)
    echo "${out%% *}"
}

compare_sets() {
    local a=$1 b=$2 diffs=${3:-} name f g d best bestf status=0 looks_a looks_b missing
    [[ -d $a && -d $b ]] || die "compare needs two folders"
    command -v compare >/dev/null || die "needs compare (apt-get install imagemagick)"
    [[ -n $diffs ]] && mkdir -p "$diffs"
    local names
    names=$( (cd "$a" && ls -- *.png; cd "$b" && ls -- *.png) 2>/dev/null | sed 's/\..*//' | sort -u)
    [[ -n $names ]] || die "no pictures in $a or $b"
    for name in $names; do
        looks_a=$(ls "$a/$name".png "$a/$name".*.png 2>/dev/null)
        looks_b=$(ls "$b/$name".png "$b/$name".*.png 2>/dev/null)
        if [[ -z $looks_a || -z $looks_b ]]; then
            printf '%-10s MISSING in %s\n' "$name" "$([[ -z $looks_a ]] && echo "$a" || echo "$b")"
            status=1; continue
        fi
        missing=()
        # Every look on one side needs an identical look on the other.
        for pair in "A:$looks_a:$looks_b" "B:$looks_b:$looks_a"; do
            local side=${pair%%:*} rest=${pair#*:}
            local mine=${rest%%:*} theirs=${rest#*:}
            for f in $mine; do
                best= bestf=
                for g in $theirs; do
                    d=$(pixels_differ "$f" "$g")
                    [[ $d == 0 ]] && { best=0; break; }
                    if [[ $d =~ ^[0-9]+$ ]] && { [[ -z $best || ! $best =~ ^[0-9]+$ ]] || (( d < best )); }; then
                        best=$d bestf=$g
                    elif [[ -z $best ]]; then
                        best=$d bestf=$g
                    fi
                done
                if [[ $best != 0 ]]; then
                    if [[ $best =~ ^[0-9]+$ ]]; then d="$best pixels differ"; else d="sizes differ: ${best#size }"; fi
                    missing+=("$side $(basename "$f"): no identical look, nearest $(basename "$bestf") ($d)")
                    if [[ -n $diffs && $best =~ ^[0-9]+$ ]]; then
                        compare -metric AE "$f" "$bestf" "$diffs/$side-$(basename "$f")" >/dev/null 2>&1
                    fi
                fi
            done
        done
        if (( ${#missing[@]} )); then
            printf '%-10s DIFFERS\n' "$name"
            printf '           %s\n' "${missing[@]}"
            status=1
        else
            printf '%-10s same (%d look(s))\n' "$name" "$(wc -w <<< "$looks_a")"
        fi
    done
    (( status == 0 )) && echo "compare: every window is identical, pixel for pixel" ||
        echo "compare: some windows differ"
    return "$status"
}

# ---- shoot -----------------------------------------------------------------------------------

shoot() {
    local program=$1 out=$2
    [[ -x $program ]] || die "no program $program"
    for t in Xvfb xdpyinfo xdotool openbox wmctrl import identify compare setsid; do
        command -v "$t" >/dev/null || die "needs $t (apt-get install xvfb x11-utils xdotool openbox wmctrl imagemagick)"
    done
    mkdir -p "$out" || die "cannot create $out"
    rm -f "$out"/*.png

    MW_TMP=$(mktemp -d /tmp/screenshots.XXXXXX) || die "mktemp failed"
    # shellcheck source=lib-xvfb.sh
    source "$HERE/lib-xvfb.sh"
    bench_cleanup_on_exit screenshots

    bench_tools xwatch || exit 2
    xvfb_start "$FIRST_DISPLAY" 1024x768x24 || exit 1
    export DISPLAY=$XVFB_DISPLAY
    mkfifo "$MW_TMP/watch.fifo" && exec {WFD}<>"$MW_TMP/watch.fifo" || die "fifo failed"
    private_home "$MW_TMP/h0"
    wm_start || die "openbox did not start"

    local start
    for (( start = 1; start <= STARTS; start++ )); do
        private_home "$MW_TMP/h$start"
        if (( start == 1 )); then one_start full || exit 1; else one_start short || exit 1; fi
        all_seen && break
    done
    local name n short=0
    for name in "${WINDOWS[@]}"; do
        n=$(looks_of "$name")
        printf '%-10s %d look(s)%s\n' "$name" "$n" \
            "$( (( n < LOOKS[$name] )) && echo " of ${LOOKS[$name]} expected" )"
        (( n < LOOKS[$name] )) && short=1
    done
    echo "screenshots: $(( start > STARTS ? STARTS : start )) start(s), pictures in $out"
    (( short )) && echo "screenshots: warning: not every look was seen; raise --starts" >&2
    return 0
}

looks_of() { ls "$OUT/$1".png "$OUT/$1".*.png 2>/dev/null | wc -l; }
all_seen() {
    local name
    for name in "${WINDOWS[@]}"; do
        (( $(looks_of "$name") >= LOOKS[$name] )) || return 1
    done
}

# keep NAME FILE: keeps FILE as a look of NAME unless an identical one is there already.
keep() {
    local name=$1 file=$2 f n
    for f in "$OUT/$name".png "$OUT/$name".*.png; do
        [[ -e $f ]] || continue
        [[ $(pixels_differ "$f" "$file") == 0 ]] && return 0
    done
    n=$(looks_of "$name")
    if (( n == 0 )); then cp "$file" "$OUT/$name.png"; else cp "$file" "$OUT/$name.$(( n + 1 )).png"; fi
}

# capture NAME ID: two pictures of window ID 0.6 s apart, the pointer in a corner no window uses.
capture() {
    xdotool mousemove 1023 767
    sleep 0.6
    import -window "$2" "$MW_TMP/a.png" || return 1
    sleep 0.6
    import -window "$2" "$MW_TMP/b.png" || return 1
    keep "$1" "$MW_TMP/a.png"
    keep "$1" "$MW_TMP/b.png"
}

watch_start() {
    local line
    "$XWATCH" "$TITLE" 20 1>&"$WFD" 2>>"$MW_TMP/xwatch.log" &
    WATCH_PID=$!
    read -r -t 10 -u "$WFD" line && [[ $line == ready ]] || { echo "screenshots: xwatch did not start" >&2; return 1; }
}
# watch_wait WHAT: the id of the new window (in WIN), or a failure naming WHAT.
watch_wait() {
    local line
    read -r -t 25 -u "$WFD" line || true
    wait "$WATCH_PID" 2>/dev/null; WATCH_PID=
    if [[ $line != mapped\ * ]]; then
        echo "screenshots: no $1 window; program output:" >&2; tail -n 20 "$MW_TMP/app.log" >&2
        return 1
    fi
    read -r _ WIN _ <<< "$line"
    WIN=$(( WIN ))
}

# click WINDOW X Y: a click at (X, Y) of the client area, below the 19 px menu bar.
click() { xdotool mousemove --window "$1" "$2" $(( $3 + 19 )) click 1; }

# one_start full|short: one run of the program; full: main, About, card, session; short: main, exit.
one_start() {
    local main
    watch_start || return 1
    ( run_env; exec setsid "$PROGRAM" </dev/null >"$MW_TMP/app.log" 2>&1 ) &
    PROG_PID=$!
    watch_wait main || return 1
    main=$WIN
    capture main "$main" || return 1
    if [[ $1 == short ]]; then
        watch_start || return 1
        click "$main" 554 375               # Exit
        watch_wait exit || return 1
        capture exit "$WIN" || return 1
    else
        watch_start || return 1
        xdotool windowactivate --sync "$main" key --clearmodifiers alt+h
        sleep 0.4
        xdotool key a                       # About Software
        watch_wait About || return 1
        capture about "$WIN" || return 1
        xdotool windowactivate --sync "$WIN" key --clearmodifiers Return
        sleep 0.5
        click "$main" 309 82; sleep 0.4     # the tattva list: Tejas
        xdotool key Down Return; sleep 0.4
        click "$main" 200 113; sleep 0.3    # its first sub-tattva
        watch_start || return 1
        click "$main" 256 375               # Proceed
        watch_wait card || return 1
        local card=$WIN
        capture card "$card" || return 1
        watch_start || return 1
        click "$card" 236 415               # Start Session
        watch_wait session || return 1
        capture session "$WIN" || return 1
    fi
    stop_child "$PROG_PID" 3 group; PROG_PID=
}

case ${1:-} in
    shoot)
        shift
        pos=()
        while (( $# )); do
            case $1 in
                -s|--starts) STARTS=${2:?}; shift 2 ;;
                --display) FIRST_DISPLAY=${2:?}; shift 2 ;;
                -h|--help) usage 0 ;;
                -*) die "unknown option $1" ;;
                *) pos+=("$1"); shift ;;
            esac
        done
        (( ${#pos[@]} == 2 )) || usage 2
        [[ $STARTS =~ ^[1-9][0-9]*$ ]] || die "bad --starts"
        PROGRAM=${pos[0]} OUT=${pos[1]}
        shoot "$PROGRAM" "$OUT" ;;
    compare)
        shift
        (( $# == 2 || $# == 3 )) || usage 2
        compare_sets "$@" ;;
    -h|--help) usage 0 ;;
    *) usage 2 ;;
esac
