#!/bin/sh
# Builds the Debian package from a built tree into a scratch folder and checks it with lintian: no error,
# and no warning that packaging/lintian-overrides does not explain. Exits 77 (skipped) where the tools
# are missing. Usage: package_lintian_test.sh BUILD_DIR [CPACK]
set -eu
build_dir=$1
cpack=${2:-cpack}

for tool in lintian:lintian dpkg-shlibdeps:dpkg-dev readelf:binutils; do
    if ! command -v "${tool%%:*}" >/dev/null 2>&1; then
        echo "SKIP: ${tool%%:*} is not installed (Debian package ${tool#*:})"
        exit 77
    fi
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# -B keeps CPack's staging tree and the package out of the build tree.
if ! "$cpack" --config "$build_dir/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    echo "FAIL: cpack could not build the package"
    exit 1
fi
set -- "$scratch"/out/*.deb
if [ "$#" -ne 1 ] || [ ! -f "$1" ]; then
    echo "FAIL: expected one package, found: $*"
    exit 1
fi
package=$1
echo "Package: $(basename "$package")"

status=0
# The verdict; overridden tags do not count.
lintian --pedantic --fail-on error,warning "$package" >"$scratch/lintian.log" 2>&1 || status=1
# The full report, overridden tags with their reasons too (lintian's exit status differs with
# --show-overrides, so this run only informs).
lintian --pedantic --display-info --display-experimental --show-overrides "$package" 2>&1 |
    grep -v '^running with root privileges' || true
if [ "$status" -ne 0 ]; then
    cat "$scratch/lintian.log"
    echo "FAIL: lintian reports errors or warnings that packaging/lintian-overrides does not explain"
fi

# lintian accepts a RUNPATH of $ORIGIN, so look for any search path directly.
dpkg-deb --extract "$package" "$scratch/root"
for program in "$scratch"/root/usr/bin/*; do
    if readelf --dynamic "$program" | grep -E '\((RPATH|RUNPATH)\)'; then
        echo "FAIL: $(basename "$program") carries a library search path"
        status=1
    fi
done

[ "$status" -eq 0 ] && echo "PASS: lintian is satisfied"
exit "$status"
