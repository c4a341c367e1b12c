#!/usr/bin/env bash
# --help and --version answer and end at once: exit 0, no window (no display is even needed), no
# instance marker, no settings written. Any other argument is ignored as before.
set -euo pipefail
BIN=${KAVORA_BIN:?KAVORA_BIN must name the program}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
fail() { echo "FAIL: $*" >&2; exit 1; }

# argument | what standard output must contain
cases=(
    "--version|^Kavora Tattvas 1\.15$"
    "--help|^Usage: .*KavoraFreeTattvas \[--help \| --version\]$"
)
for row in "${cases[@]}"; do
    argument=${row%%|*} expected=${row#*|}
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$BIN" "$argument") || fail "$argument exited with $?"
    grep -qE "$expected" <<<"$out" || fail "$argument printed: $out"
    [ -z "$(ls -A "$XDG_RUNTIME_DIR")" ] || fail "$argument left $(ls "$XDG_RUNTIME_DIR") in the runtime directory"
    [ ! -e "$XDG_CONFIG_HOME" ] || fail "$argument wrote settings"
    echo "ok   $argument"
done

# Anything else is ignored: without a display the program still says it needs one.
set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$BIN" --unknown >/dev/null 2>"$work/err"
rc=$?
set -e
[ "$rc" -eq 2 ] || fail "an unknown argument changed the start (exit $rc)"
grep -q "needs a graphical display" "$work/err" || fail "unexpected message: $(cat "$work/err")"
echo "ok   other arguments are ignored"
