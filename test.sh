#!/usr/bin/env bash
# Builds (installing what is missing) and runs every test: unit, widget and end-to-end.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
ctest --test-dir "${KAVORA_BUILD_DIR:-build}" --output-on-failure -j"$(nproc)"
