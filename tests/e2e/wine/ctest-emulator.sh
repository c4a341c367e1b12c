#!/usr/bin/env bash
# CTest's runner for the test programs of the Windows build (CMAKE_CROSSCOMPILING_EMULATOR): runs one
# under Wine and prints its report. What a Qt program writes to its standard output does not reach a
# Unix pipe under Wine, so the report goes through a file.
# Usage: ctest-emulator.sh PROGRAM.exe [ARGUMENT...]; KAVORA_WINE names Wine's loader.
set -uo pipefail
source "$(dirname "$0")/wine.sh"
find_wine || exit 1
report=$(mktemp --suffix=.txt)
trap 'rm -f "$report"' EXIT
# Wine's drive Z: is the Unix root.
"$WINE" "$@" -o "Z:${report//\//\\},txt"
status=$?
cat "$report"
exit $status
