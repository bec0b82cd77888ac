#!/usr/bin/env bash
# Sets up, builds and starts Belvix.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
exec "${BELVIX_BUILD_DIR:-$root/build}/belvix" "$@"
