#!/usr/bin/env bash
# The unit and widget suites of the Windows build, run by CTest under Wine on the private X server and
# window manager of the end-to-end tests (../lib.sh), in a Wine prefix of their own: Qt's Windows
# platform draws into Wine's windows, with the Qt and compiler DLLs and plugins of the build.
#
# Usage: tests/e2e/wine/suites_test.sh [BUILD_DIR] [CTEST_OPTION...]   (default build-windows, which
# scripts/build-windows.sh fills). Needs wine64 besides the tools of the end-to-end tests.
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../../build-windows}" && pwd)
shift || true
export KAVORA_BIN=${KAVORA_BIN:-unused} KAVORA_E2E_LIB=${KAVORA_E2E_LIB:-$here/../lib.sh}
source "$KAVORA_E2E_LIB"

source "$here/wine.sh"
find_wine || fail "no Wine to run the Windows build with"
cache=$(sed -n 's/^CMAKE_PREFIX_PATH:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
[ -d "$cache/bin" ] || fail "no Windows build in $build: run scripts/build-windows.sh"

export WINEPREFIX=$E2E_WORK/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'status=$?; set +e; "$WINESERVER" -k 2>/dev/null; (exit $status); e2e_cleanup' EXIT
"$WINE" wineboot -i >"$E2E_WORK/wineboot.log" 2>&1 || fail "wineboot failed: $(tail -n3 "$E2E_WORK/wineboot.log")"
"$WINESERVER" -w

# The tests load Qt's DLLs and plugins from the cached Qt and the compiler's run-time from MinGW's
# folders; Wine reads Unix paths in WINEPATH as they are. (Wine hands no QT_ variable on to a Windows
# program: the tests run on Qt's Windows platform, with Qt's default style there.)
gcc_dll=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPATH="$cache/bin;$gcc_dll;/usr/x86_64-w64-mingw32/lib"
# Wine has none of Windows' fonts: the layout tests that judge how text fits the design's faces say so
# and skip.
export KAVORA_WITHOUT_WINDOWS_FONTS=1
# Wine now and then fails to end a test program whose report is complete (seen once in about twenty
# runs: every case passed and the report was written, then the process stayed until its time-out): a
# suite that times out runs once more. A suite that fails, or hangs twice, still fails.
ctest --test-dir "$build" --output-on-failure --timeout 600 --repeat after-timeout:2 "$@" ||
    fail "a suite failed under Wine"
echo "ok   the Windows build's suites pass under Wine"
