#!/usr/bin/env bash
# Builds (installing what is missing) and starts Kavora Tattvas.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No graphical display found (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
    echo "Run it from a desktop session, or under a virtual display:  xvfb-run -a ./build/KavoraFreeTattvas" >&2
    exit 2
fi
exec ./build/KavoraFreeTattvas "$@"
