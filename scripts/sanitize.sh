#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ (or $REZADIV_ASAN_BUILD_DIR) and runs it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${REZADIV_ASAN_BUILD_DIR:-$root/build-asan}

"$root/scripts/install-deps.sh"
if [[ ! -f $build/build.ninja ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DREZADIV_SANITIZE=ON \
        -DREZADIV_BUILD_BENCH=OFF -DREZADIV_BUILD_WEB=OFF >/dev/null
fi
cmake --build "$build"
echo "== tests with AddressSanitizer and UBSan"
ctest --test-dir "$build" --output-on-failure -j2
