#!/usr/bin/env bash
# Follows the README on fresh Debian 12 (bookworm) or Debian 13 (trixie) systems, as a person pasting its
# blocks would, and checks the package it builds:
#   1. a fresh chroot runs the blocks of "Building the Debian package", then those of "From the source
#      tree" (install, uninstall), in a copy of this tree;
#   2. a second fresh chroot, without any build tools, installs the package with the block of "From the
#      Debian package", checks that the program finds its libraries and that `man KavoraFreeTattvas`
#      works, starts the program under Xvfb and takes a screenshot, then removes the package with the
#      README's block and purges it, leaving none of its files;
#   3. with --tests, a third fresh chroot runs the blocks of "Building by hand" in a copy of the tree: the
#      build and its tests, then the end-to-end tools and the whole suite, with the tools of every other
#      check installed first, so that no test is skipped; then ./test.sh, and lintian on the package of
#      step 1.
# With --windows it checks the Windows packages instead: a fresh chroot runs the sh block of "On Windows"
# (scripts/build-windows.sh, which builds Qt for Windows into the chroot's own cache, then
# scripts/test-windows.sh), timing each command, and the packages are copied out.
# The package, the screenshot and a log end up in the output folder (default build-chroot/<suite>/).
#
# Usage (as root, on Debian; installs mmdebstrap where it is missing. Steps 1 and 2 take about a quarter
# of an hour on two cores; with step 3, half an hour to three quarters in all):
#   scripts/check-package-in-chroot.sh [--suite bookworm|trixie] [--tests | --windows] [--readme FILE] [--out DIR] [--keep]
# Environment: KAVORA_MIRROR (default http://deb.debian.org), TMPDIR (where the chroots are made).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
readme=$repo/README.md
out=
keep=false
tests=false
suite=bookworm
mirror=${KAVORA_MIRROR:-http://deb.debian.org}
windows=false
usage="usage: $0 [--suite bookworm|trixie] [--tests | --windows] [--readme FILE] [--out DIR] [--keep]"

while (($#)); do
    case $1 in
    --tests) tests=true; shift; continue ;;
    --windows) windows=true; shift; continue ;;
    --keep) keep=true; shift; continue ;;
    --suite | --readme | --out) [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; } ;;
    *) echo "$usage" >&2; exit 2 ;;
    esac
    case $1 in
    --suite) suite=$2 ;;
    --readme) readme=$(realpath "$2") ;;
    --out) out=$(realpath -m "$2") ;;
    esac
    shift 2
done
case $suite in
bookworm) release="Debian 12" ;;
trixie) release="Debian 13" ;;
*) echo "$0: unknown suite '$suite'"$'\n'"$usage" >&2; exit 2 ;;
esac
out=${out:-$repo/build-chroot/$suite}

[ "$(id -u)" -eq 0 ] || { echo "$0: run it as root (mmdebstrap, chroot and mounts need it)" >&2; exit 2; }
if ! command -v mmdebstrap >/dev/null && command -v apt-get >/dev/null; then
    echo "Installing mmdebstrap"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq mmdebstrap >/dev/null
fi
for tool in mmdebstrap unshare git; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing (apt-get install $tool)" >&2; exit 2; }
done
[ -f "$readme" ] || { echo "$0: no README at $readme" >&2; exit 2; }

current_step=
step() {
    current_step=$*
    printf '\n==== %s\n' "$*"
}
fail() { echo "FAIL: $*" >&2; exit 1; }

# readme_block HEADING N: the N-th ```sh block of the README section whose heading line is HEADING,
# up to the next heading of the same or a higher level.
readme_block() {
    awk -v heading="$1" -v wanted="$2" '
        function level(line) { match(line, /^#+/); return RLENGTH }
        !inside && $0 == heading { inside = 1; depth = level($0); next }
        inside && !fenced && /^#+ / && level($0) <= depth { exit }
        inside && !fenced && /^```sh[[:space:]]*$/ { fenced = 1; count++; next }
        inside && fenced && /^```[[:space:]]*$/ { fenced = 0; if (count == wanted) exit; next }
        inside && fenced && count == wanted { print }
    ' "$readme"
}

require_block() {
    local block
    block=$(readme_block "$1" "$2")
    [ -n "$block" ] || fail "the README has no sh block $2 under \"$1\""
    printf '%s\n' "$block"
}

if $windows; then
    windows_block=$(require_block "## On Windows" 1)
fi
package_block=$(require_block "## Building the Debian package" 1)
source_install_block=$(require_block "### From the source tree" 1)
source_uninstall_block=$(require_block "### From the source tree" 2)
apt_install_block=$(require_block "### From the Debian package" 1)
apt_remove_block=$(require_block "### From the Debian package" 2)
if $tests; then
    build_block=$(require_block "## Building by hand" 1)
    suite_block=$(require_block "## Building by hand" 2)
fi

mkdir -p "$out"
work=$(mktemp -d "${TMPDIR:-/var/tmp}/kavora-chroot.XXXXXX")
build_root=$work/build
run_root=$work/run
cleanup() {
    # The mounts live in the namespaces of run_in, which are gone by now; never delete through one.
    if grep -q " $work/" /proc/self/mounts; then
        echo "leaving $work in place: something is still mounted below it" >&2
    elif ! $keep; then
        rm -rf "$work"
    else
        echo "chroots kept in $work"
    fi
}
trap cleanup EXIT

# bootstrap DIR: a minimal Debian of the suite (essential packages, apt and sudo) in DIR, without package lists,
# as a container image comes. apt answers its questions with yes, as a person pasting the README's
# apt-get lines would.
bootstrap() {
    # shellcheck disable=SC2016 # the hook's shell expands it
    mmdebstrap --variant=apt --include=sudo \
        --aptopt='APT::Get::Assume-Yes "true"' \
        --customize-hook='printf "127.0.0.1 localhost\n127.0.1.1 %s\n" "$(hostname)" > "$1/etc/hosts"' \
        "$suite" "$1" \
        "deb $mirror/debian $suite main" \
        "deb $mirror/debian $suite-updates main" \
        "deb $mirror/debian-security $suite-security main"
}

# run_in ROOT SCRIPT: runs SCRIPT with bash -euo pipefail inside ROOT, with /proc and /dev mounted in a
# private mount namespace and a private PID namespace, so that neither a mount nor a process outlives it.
run_in() {
    # shellcheck disable=SC2016 # expanded by the inner shell
    unshare --mount --pid --fork --propagation private /bin/bash -euo pipefail -c '
        root=$1
        mount -t proc proc "$root/proc"
        mount --rbind /dev "$root/dev"
        exec chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            HOME=/root LANG=C.UTF-8 TERM=dumb DEBIAN_FRONTEND=noninteractive /bin/bash -euo pipefail -c "$2"
    ' run_in "$1" "$2"
}

# The blocks run as pasted: each command echoed, the first failure ends the block.
as_pasted() { printf 'set -x\n%s\n' "$1"; }

# After the whole suite: every skipped case or row says SKIP at the start of a line of its test's output,
# and CTest keeps every test's output in LastTest.log. Running as root, one case cannot run: a permission
# check that the superuser passes anyway. Any other skip means a tool is missing.
read -r -d '' skip_check <<'CHECK' || true
set +x
log=build/Testing/Temporary/LastTest.log
tests_run=$(grep -c '^[0-9]*/[0-9]* Test: ' "$log" || true)
skips=$(grep '^SKIP' "$log" || true)
[ -z "$skips" ] || printf 'skipped:\n%s\n' "$skips"
if grep -v 'permission bits do not bind the superuser' <<<"$skips" | grep -q .; then
    echo 'FAIL: the suite skipped checks that the installed tools should have run'
    exit 1
fi
echo "the whole suite ran: $tests_run tests, no check skipped for a missing tool"
CHECK

# copy_tree DIR: this tree's tracked and new files, as git sees them, into DIR.
copy_tree() {
    mkdir -p "$1"
    (cd "$repo" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
        tar --null -T - -cf -) | tar -xf - -C "$1"
}

{
    # Whatever fails, the log says in which step and what (the command's first line).
    # shellcheck disable=SC2317 # called by the trap
    report_failure() {
        local status=$?
        echo "FAIL: $current_step: ${BASH_COMMAND%%$'\n'*} (exit status $status)" >&2
    }
    set -o errtrace
    trap report_failure ERR
    if $windows; then
        step "Fresh $release ($suite) for the Windows packages: $build_root"
        bootstrap "$build_root"
        copy_tree "$build_root/root/kavora"
        step "README, On Windows: each command timed"
        printf '%s\n' "$windows_block"
        # Each line of the block is one command, timed on its own.
        timed=$(while IFS= read -r line; do printf 'time %s\n' "$line"; done <<<"$windows_block")
        run_in "$build_root" "cd /root/kavora
$(as_pasted "$timed")"
        cp "$build_root"/root/kavora/build-windows/KavoraTattvas-*-windows-x64{.zip,-setup.exe} "$out/"
        step "PASS on $release: the Windows packages built from a fresh system and tested under Wine"
        exit 0
    fi
    step "Fresh $release ($suite) for building: $build_root"
    bootstrap "$build_root"

    step "Copying the tree (tracked and new files, as git sees them)"
    copy_tree "$build_root/root/kavora"

    step "README, Building the Debian package"
    printf '%s\n' "$package_block"
    run_in "$build_root" "cd /root/kavora
$(as_pasted "$package_block")"
    debs=("$build_root"/root/kavora/build/*.deb)
    if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
        fail "expected one package in build/, found: ${debs[*]}"
    fi
    deb=$(basename "${debs[0]}")
    cp "${debs[0]}" "$out/"
    echo "package: $out/$deb"

    step "README, From the source tree: install, then uninstall"
    printf '%s\n--\n%s\n' "$source_install_block" "$source_uninstall_block"
    run_in "$build_root" "cd /root/kavora
$(as_pasted "$source_install_block")
set +x
test -x /usr/local/bin/KavoraFreeTattvas || { echo 'FAIL: nothing installed in /usr/local/bin'; exit 1; }
echo \"installed \$(wc -l < build/install_manifest.txt) files below /usr/local\"
$(as_pasted "$source_uninstall_block")
set +x
left=\$(find /usr/local -type f)
[ -z \"\$left\" ] || { echo \"FAIL: left after uninstalling: \$left\"; exit 1; }
echo 'no file left below /usr/local'"

    step "Fresh $release ($suite) without build tools: $run_root"
    bootstrap "$run_root"
    cp "$out/$deb" "$run_root/root/"
    version=$(dpkg-deb --field "$out/$deb" Version)
    version=${version%-*}

    step "README, From the Debian package: install"
    printf '%s\n' "$apt_install_block"
    run_in "$run_root" "cd /root
$(as_pasted "$apt_install_block")
set +x
missing=\$(ldd /usr/bin/KavoraFreeTattvas | grep 'not found' || true)
[ -z \"\$missing\" ] || { echo \"FAIL: libraries the package's dependencies do not bring: \$missing\"; exit 1; }
echo 'every library of the program is installed; the package placed:'
dpkg-query --listfiles kavora-tattvas | while read -r f; do [ -d \"\$f\" ] || echo \"  \$f\"; done"

    step "Manual page, and the program under Xvfb"
    # The tools for looking come after the package, so they cannot stand in for a missing dependency.
    run_in "$run_root" "apt-get install --no-install-recommends man-db xvfb xauth xdotool imagemagick >/dev/null
MANPAGER=cat MANWIDTH=80 man KavoraFreeTattvas > /tmp/man.txt
grep -q '^NAME' /tmp/man.txt && grep -q 'KavoraFreeTattvas *- ' /tmp/man.txt ||
    { cat /tmp/man.txt; echo 'FAIL: man KavoraFreeTattvas shows no manual page'; exit 1; }
sed -n '1,12p' /tmp/man.txt
mkdir -p -m 700 /run/kavora
export XDG_RUNTIME_DIR=/run/kavora
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>/tmp/display >/tmp/xvfb.log 2>&1 &
xvfb=\$!
for _ in \$(seq 100); do [ -s /tmp/display ] && break; sleep 0.1; done
[ -s /tmp/display ] || { cat /tmp/xvfb.log; echo 'FAIL: Xvfb did not start'; exit 1; }
export DISPLAY=:\$(head -n1 /tmp/display)
KavoraFreeTattvas >/tmp/program.log 2>&1 &
program=\$!
window=
for _ in \$(seq 150); do
    window=\$(xdotool search --onlyvisible --name '^Kavora Tattvas v$version\$' 2>/dev/null | head -n1 || true)
    [ -n \"\$window\" ] && break
    kill -0 \$program 2>/dev/null || break
    sleep 0.2
done
[ -n \"\$window\" ] || { cat /tmp/program.log; echo 'FAIL: no window \"Kavora Tattvas v$version\"'; exit 1; }
sleep 1
import -window root /root/screenshot.png
colours=\$(convert /root/screenshot.png -format %k info:)
echo \"window \$window shown; screenshot with \$colours colours\"
[ \"\$colours\" -ge 16 ] || { echo 'FAIL: the screenshot is next to blank'; exit 1; }
kill \$program \$xvfb
wait \$program \$xvfb 2>/dev/null || true
sed 's/^/  program: /' /tmp/program.log"
    cp "$run_root/root/screenshot.png" "$out/screenshot.png"
    echo "screenshot: $out/screenshot.png"

    step "README, From the Debian package: remove; then purge"
    printf '%s\n' "$apt_remove_block"
    # apt knows a package installed from a file only while it is installed, so dpkg purges what the
    # removal may have left (configuration files, which this package has none of).
    run_in "$run_root" "files=\$(dpkg-query --listfiles kavora-tattvas)
$(as_pasted "$apt_remove_block")
dpkg --purge kavora-tattvas
set +x
status=\$(dpkg-query --show --showformat='\${db:Status-Status}' kavora-tattvas 2>/dev/null || true)
[ -z \"\$status\" ] || [ \"\$status\" = not-installed ] || { echo \"FAIL: package state after purge: \$status\"; exit 1; }
left=\$(for f in \$files; do [ -f \"\$f\" ] && echo \"\$f\"; done || true)
[ -z \"\$left\" ] || { echo \"FAIL: left after purging: \$left\"; exit 1; }
echo 'removed and purged; none of its files is left'"

    if $tests; then
        tests_root=$work/tests
        step "Fresh $release ($suite) for the whole test suite: $tests_root"
        bootstrap "$tests_root"
        # Below /srv, not /root: the end-to-end tests run some cases as nobody, who must reach the program.
        copy_tree "$tests_root/srv/kavora"

        step "README, Building by hand: the build and its tests"
        printf '%s\n' "$build_block"
        run_in "$tests_root" "cd /srv/kavora
$(as_pasted "$build_block")"

        step "README, Building by hand: the whole suite, with the tools of every check installed"
        # The README names these as the tools without which some checks are skipped.
        tools='desktop-file-utils appstream man-db lintian dpkg-dev file orca dbus at-spi2-core'
        printf 'apt-get install --no-install-recommends %s\n%s\n' "$tools" "$suite_block"
        run_in "$tests_root" "cd /srv/kavora
apt-get install --no-install-recommends $tools >/dev/null
$(as_pasted "$suite_block")
$skip_check"

        step "README, first block: ./test.sh (its own set-up, warnings as errors, every test)"
        run_in "$tests_root" "cd /srv/kavora
set -x
./test.sh"

        step "lintian on the package built by \"Building the Debian package\""
        cp "$out/$deb" "$tests_root/root/"
        run_in "$tests_root" "cd /root
lintian --pedantic --fail-on error,warning $deb || { echo 'FAIL: lintian reports errors or warnings that the overrides do not explain'; exit 1; }
lintian --pedantic --show-overrides $deb | grep -v '^running with root privileges' || true
echo 'lintian: no error, no unexplained warning'"
    fi

    if $tests; then
        step "PASS on $release: built and tested, every test run; packaged, lintian satisfied; installed, started, screenshot taken, removed and purged"
    else
        step "PASS on $release: built, installed, started, screenshot taken, removed and purged"
    fi
} 2>&1 | tee "$out/check.log"
