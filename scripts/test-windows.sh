#!/usr/bin/env bash
# Builds the Windows packages (scripts/build-windows.sh: the Qt for Windows comes from its cache after
# the first time) and tests them under Wine: the unit and widget suites through CTest
# (tests/e2e/wine/suites_test.sh), then the portable program and the installer end to end
# (tests/e2e/wine/packages_test.sh). CI runs it after the Linux suites.
# Usage: scripts/test-windows.sh [--jobs N]
set -euo pipefail
cd "$(dirname "$0")/.."
step() { printf '== %s (%s)\n' "$1" "$(date +%T)"; }
step "Windows build"
scripts/build-windows.sh "$@"
step "The Windows build's suites under Wine"
tests/e2e/wine/suites_test.sh build-windows -j2
step "The Windows packages under Wine"
tests/e2e/wine/packages_test.sh build-windows
step "Windows: done"
