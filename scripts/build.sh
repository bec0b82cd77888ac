#!/usr/bin/env bash
# Configures and builds Belvix into build/ (or $BELVIX_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BELVIX_BUILD_DIR:-$root/build}
launcher=()
# ccache, where present, makes rebuilds of several checkouts cheap; it is not required.
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
