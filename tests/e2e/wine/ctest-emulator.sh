#!/usr/bin/env bash
# CTest's runner for the test programs of the Windows build (CMAKE_CROSSCOMPILING_EMULATOR): runs one
# under Wine and prints its report. What a Qt program writes to its standard output does not reach a
# Unix pipe under Wine, so the report goes through a file.
# Usage: ctest-emulator.sh PROGRAM.exe [ARGUMENT...]; KAVORA_WINE names Wine's loader.
set -uo pipefail
wine=${KAVORA_WINE:-}
if [ -z "$wine" ]; then
    for candidate in /usr/lib/wine/wine64 /usr/lib/wine/wine "$(command -v wine64)" "$(command -v wine)"; do
        [ -n "$candidate" ] && [ -x "$candidate" ] && { wine=$candidate; break; }
    done
fi
[ -n "$wine" ] || { echo "ctest-emulator: no Wine (apt-get install wine wine64)" >&2; exit 1; }
report=$(mktemp --suffix=.txt)
trap 'rm -f "$report"' EXIT
# Wine's drive Z: is the Unix root.
"$wine" "$@" -o "Z:${report//\//\\},txt"
status=$?
cat "$report"
exit $status
