#!/usr/bin/env bash
# Builds the fuzzers with clang (libFuzzer, AddressSanitizer, UBSan) and runs
# each for a bounded time, starting from the corpus kept in fuzz/corpus.
# Usage: scripts/fuzz.sh [seconds per fuzzer, default 60]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${REZADIV_FUZZ_BUILD_DIR:-$root/build-fuzz}

"$root/scripts/install-deps.sh" --fuzz
if [[ ! -f $build/build.ninja ]]; then
    cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fi
cmake --build "$build"

for target in number_rules calculation project_json page_request; do
    work=$(mktemp -d)
    echo "== fuzz_$target for ${seconds}s"
    # New inputs go to a scratch folder; the kept corpus only seeds the run.
    if ! "$build/fuzz_$target" -max_total_time="$seconds" -artifact_prefix="$build/" \
        "$work" "$root/fuzz/corpus/$target" >"$build/fuzz_$target.log" 2>&1; then
        tail -n 40 "$build/fuzz_$target.log"
        echo "fuzz_$target found a failure; the input is in $build/" >&2
        rm -rf "$work"
        exit 1
    fi
    grep -E '^Done [0-9]+ runs' "$build/fuzz_$target.log" || true
    rm -rf "$work"
done
