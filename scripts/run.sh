#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${REZADIV_BUILD_DIR:-$root/build}

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"

if [[ -x $build/app/rezadiv ]]; then
    if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; then
        echo "No display: start it under a virtual one, e.g. xvfb-run -a $build/app/rezadiv"
        exit 0
    fi
    exec "$build/app/rezadiv" "$@"
fi
echo "Built in $build:"
find "$build" -maxdepth 2 -type f -perm -u+x \( -name '*_tests' -o -name '*_bench' -o -name 'rezadiv*' \) \
    -printf '  %P\n' | sort
echo "Libraries: $(cd "$build" && find . -name '*.a' -printf '%P ' )"
