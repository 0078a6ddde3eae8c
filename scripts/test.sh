#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: in the
# environment's locale and under the Russian locale our users work in. The
# browser page's test runs once: the browser's figures know no locale.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${REZADIV_BUILD_DIR:-$root/build}

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"

echo "== tests"
ctest --test-dir "$build" --output-on-failure -j2
echo "== tests under ru_RU.UTF-8"
LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 ctest --test-dir "$build" --output-on-failure -j2 -LE browser
