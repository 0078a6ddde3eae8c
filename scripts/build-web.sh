#!/usr/bin/env bash
# Builds the browser page, one self-contained rezadiv.html, with Debian's
# emscripten into build-web/ (or the folder given); prints the page's path.
# Usage: build-web.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${REZADIV_WEB_BUILD_DIR:-$root/build-web}}
# emscripten's JavaScript tools find their modules there when node is not Debian's own.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# The workbook's writer the page bundles, as package-lock.json pins it.
"$root/scripts/web-modules.sh"
if [[ ! -f $build/build.ninja ]]; then
    emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DREZADIV_BUILD_TESTS=OFF -DREZADIV_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" >&2
echo "$build/web/rezadiv.html"
