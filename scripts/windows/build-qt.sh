#!/usr/bin/env bash
# Builds Debian's qtbase for Windows with MinGW-w64 into a cache outside the source tree, once for
# each set of inputs, and prints the install prefix on its last line of standard output.
#
# The key of a build is a short hash of everything that shapes it: the Qt source package version
# (the same as the host Qt that runs moc, rcc and uic), the cross compiler's packages, this script,
# the configure options and the toolchain file. A prefix counts as built only once its stamp is
# there, written after a successful install, so an interrupted build is resumed or redone, never used.
#
# Environment: KAVORA_WINDOWS_CACHE (default /var/cache/kavora-windows), KAVORA_WINDOWS_JOBS
# (default: the number of processors). Expects the packages that build-windows.sh installs.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_root=$(cd "$here/../.." && pwd)
options_file=$here/qt-configure.options
toolchain_file=$source_root/cmake/mingw-w64-x86_64.cmake
cache=${KAVORA_WINDOWS_CACHE:-/var/cache/kavora-windows}
jobs=${KAVORA_WINDOWS_JOBS:-$(nproc)}
host_cmake_dir=/usr/lib/x86_64-linux-gnu/cmake

log() { echo "build-qt: $*" >&2; }

# The host Qt's version decides the source: moc and rcc must match the libraries they generate for.
qt_package_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_version=${qt_package_version%%+*}
qt_version=${qt_version%%-*}

mapfile -t qt_options < <(sed -e 's/#.*//' -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' "$options_file" | grep -v '^$')

key=$(
    {
        echo "qt6-base $qt_package_version"
        dpkg-query -W -f='${Package} ${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev \
            binutils-mingw-w64-x86-64
        sha256sum "${BASH_SOURCE[0]}" "$options_file" "$toolchain_file" | cut -d' ' -f1
    } | sha256sum | cut -c1-12
)
name=qt-$qt_version-$key
prefix=$cache/$name
stamp=$prefix/kavora-qt.stamp

mkdir -p "$cache"
exec 9>"$cache/.lock"
if ! flock -n 9; then
    log "waiting for another build in $cache"
    flock 9
fi

if [ -f "$stamp" ]; then
    log "cached: $prefix"
    echo "$prefix"
    exit 0
fi

started=$(date +%s)
log "building Qt $qt_version for Windows into $prefix"

# The source package, fetched once per version. apt's download user must be able to write here.
src_dir=$cache/src
mkdir -p "$src_dir"
chown _apt "$src_dir" 2>/dev/null || true
dsc=$src_dir/qt6-base_${qt_package_version#*:}.dsc
if [ ! -f "$dsc" ]; then
    (cd "$src_dir" && apt-get source -qq --download-only "qt6-base=$qt_package_version")
fi

# Unpacked with Debian's patches applied. A work tree left by a failed run with the same key is
# reused, so that ninja goes on where it stopped.
work=$cache/work/$name
if [ ! -f "$work/qtbase/CMakeLists.txt" ]; then
    rm -rf "$work"
    mkdir -p "$work"
    dpkg-source --no-check -x "$dsc" "$work/qtbase" >"$work/unpack.log"
fi

log_file=$cache/$name.log
log "log: $log_file"
rm -rf "$prefix"
{
    cmake -S "$work/qtbase" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain_file" \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
        "${qt_options[@]}"
    # The machine is shared: the longest step yields to everything else.
    nice -n 19 cmake --build "$work/build" -j "$jobs"
    cmake --install "$work/build"
} >"$log_file" 2>&1 || {
    log "failed; the last lines of $log_file:"
    tail -n 30 "$log_file" >&2
    exit 1
}

{
    echo "qt6-base $qt_package_version"
    echo "built $(date -u +%Y-%m-%dT%H:%M:%SZ) in $(( $(date +%s) - started )) s"
    printf '%s\n' "${qt_options[@]}"
} >"$stamp"
rm -rf "$work"
log "built in $(( $(date +%s) - started )) s, $(du -sh "$prefix" | cut -f1)"
echo "$prefix"
