#!/usr/bin/env bash
# Installs what the build and the tests need (Debian 12), configures and builds into build/.
# Idempotent: packages already present are not fetched again, and an unchanged tree builds in seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libgif-dev
    fonts-dejavu-core
    xvfb xauth openbox wmctrl xdotool x11-utils imagemagick
    desktop-file-utils appstream dpkg-dev file lintian
    orca dbus at-spi2-core
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build_dir=${KAVORA_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DKAVORA_WERROR=ON "$@" >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
