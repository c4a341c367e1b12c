#!/usr/bin/env bash
# At twice the scale the main window keeps its design, twice as large, centred on the screen.
E2E_SCREEN=2560x1600x24
source "$KAVORA_E2E_LIB"

measure() { # prints "width height x y" of the window's client area (xwininfo: inside the frame)
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print w, h, x, y}'
}

QT_SCALE_FACTOR=1 start_app
id=$(wait_window "Kavora Tattvas v1.15" 15) || fail "no window at scale 1"
sleep 0.5
read -r w1 h1 x1 y1 < <(measure "$id")
kill "$APP_PID"; wait_gone "$APP_PID" 5

QT_SCALE_FACTOR=2 start_app
id=$(wait_window "Kavora Tattvas v1.15" 15) || fail "no window at scale 2"
sleep 0.5
read -r w2 h2 x2 y2 < <(measure "$id")
shot hidpi-main

[ "$w1" -eq 601 ] || fail "client width at scale 1 is $w1, not 601"
[ "$w2" -eq $((2 * w1)) ] || fail "width at scale 2 is $w2, not twice $w1"
# The menu bar is part of the window: the whole window doubles within a pixel or two of rounding.
[ $((h2 - 2 * h1)) -le 2 ] && [ $((2 * h1 - h2)) -le 2 ] || fail "height at scale 2 is $h2, not twice $h1"
# Centred on the 2560 x 1600 screen, within the window frame's few pixels.
cx=$((x2 + w2 / 2)); cy=$((y2 + h2 / 2))
[ $((cx - 1280)) -le 10 ] && [ $((1280 - cx)) -le 10 ] || fail "not centred across: centre x $cx"
[ $((cy - 800)) -le 30 ] && [ $((800 - cy)) -le 30 ] || fail "not centred down: centre y $cy"
echo "1 passed, 0 failed"
