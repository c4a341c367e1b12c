#!/usr/bin/env bash
# Cross-builds the program for 64-bit Windows on Debian 12: installs the tools from Debian, builds
# Qt's qtbase for Windows once into a cache outside the source tree (scripts/windows/build-qt.sh),
# then configures this tree in build-windows/ against it, builds the program and its tests, and packs
# it twice in build-windows/: KavoraTattvas-<version>-windows-x64.zip, portable (the program, the Qt
# and compiler run-time DLLs it loads and its Qt plugins, stripped), and the installer made with NSIS,
# KavoraTattvas-<version>-windows-x64-setup.exe (per user or per machine; /S installs silently).
#
# Usage: scripts/build-windows.sh [--qt-only] [--jobs N] [TARGET...]
#   --qt-only   stop once the cached Qt is there (its prefix is printed)
#   --jobs N    parallel jobs (default: the number of processors)
#   TARGET      build only these in build-windows/, and pack nothing (default: everything, then both
#               packages)
# Environment: KAVORA_WINDOWS_CACHE, where the Qt builds are kept (default /var/cache/kavora-windows).
set -euo pipefail
cd "$(dirname "$0")/.."

qt_only=false
jobs=$(nproc)
targets=()
while (($#)); do
    case $1 in
        --qt-only) qt_only=true ;;
        --jobs) jobs=$2; shift ;;
        --jobs=*) jobs=${1#*=} ;;
        -h|--help) sed -n '2,/^set -e/{/^set -e/d;s/^# \{0,1\}//;p}' "$0"; exit 0 ;;
        -*) echo "build-windows: unknown option $1" >&2; exit 2 ;;
        *) targets+=("$1") ;;
    esac
    shift
done

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

# g++ builds the build-time tools that run on this machine (the symbol pictures, the icon); nsis packs
# the result; wine64 runs it, and the rest of the last line are the tools the tests under Wine
# (scripts/test-windows.sh) drive it with.
packages=(
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools g++
    cmake ninja-build dpkg-dev perl xz-utils util-linux
    qt6-base-dev qt6-base-dev-tools libgl-dev libgif-dev
    nsis wine wine64 xvfb xauth openbox wmctrl xdotool x11-utils imagemagick unzip
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# Qt's source comes from Debian's own package, which needs a deb-src line.
updated=false
if ! grep -Eqs '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*; then
    echo "build-windows: adding Debian's source packages to apt's sources"
    "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/kavora-deb-src.sources >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    "${sudo_cmd[@]}" apt-get update -qq
    updated=true
fi
if ((${#missing[@]})); then
    echo "build-windows: installing ${missing[*]}"
    $updated || "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

export KAVORA_WINDOWS_JOBS=$jobs
# The cache is the machine's, under /var/cache: its build runs as root.
((${#sudo_cmd[@]})) && sudo_cmd+=(--preserve-env=KAVORA_WINDOWS_CACHE,KAVORA_WINDOWS_JOBS)
qt_prefix=$("${sudo_cmd[@]}" scripts/windows/build-qt.sh | tail -n 1)
echo "build-windows: Qt for Windows in $qt_prefix"
$qt_only && exit 0

# Qt's tools (moc, rcc, uic) run here: they come from the host's Qt of the same version. So do the
# project's own build-time tools, which the build makes for this machine in build-windows/host-tools/
# with as many jobs.
export CMAKE_BUILD_PARALLEL_LEVEL=$jobs
cmake -S . -B build-windows -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_PREFIX_PATH="$qt_prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/tests/e2e/wine/ctest-emulator.sh" \
    -DCMAKE_BUILD_TYPE=Release -DKAVORA_WERROR=ON
if ((${#targets[@]})); then
    cmake --build build-windows -j "$jobs" --target "${targets[@]}"
    exit 0
fi
cmake --build build-windows -j "$jobs"
(cd build-windows && cpack -G ZIP)
cmake --build build-windows --target kavora_installer
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
echo "build-windows: build-windows/KavoraTattvas-$version-windows-x64.zip"
echo "build-windows: build-windows/KavoraTattvas-$version-windows-x64-setup.exe"
