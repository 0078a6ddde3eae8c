#!/usr/bin/env bash
# Builds the Debian package of the program and the headless tool into build/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${REZADIV_BUILD_DIR:-$root/build}

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
(cd "$build" && cpack -G DEB)
ls "$build"/*.deb
