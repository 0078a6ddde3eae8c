#!/usr/bin/env bash
# Runs every benchmark of bench/ and prints the figures we hold ourselves to:
# time per calculation, the main window against an empty window, the report
# page against an empty page, and batch rows per second.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${REZADIV_BUILD_DIR:-$root/build}
export QT_QPA_PLATFORM=offscreen

"$root/scripts/build.sh" >/dev/null

# Real time in microseconds per iteration of each benchmark, from the CSV report.
times() {
    "$@" --benchmark_format=csv 2>/dev/null | awk -F, '
        /^"/ { gsub(/"/, "", $1); unit = $5; t = $3
               if (unit == "ns") t /= 1000; else if (unit == "ms") t *= 1000
               printf "%s %.3f\n", $1, t }'
}

echo "== time per calculation (target: types 1-4 under 2 us, channel under 10 us)"
times "$build/bench/engine_bench" | awk '{ printf "  %-24s %8.2f us\n", $1, $2 }'

if [[ -x $build/bench/window_bench ]]; then
    echo "== main window to first paint (target: at most 1.3x an empty window)"
    # It prints its own ratio beside the table.
    "$build/bench/window_bench" 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g' |
        grep -E '^(BM_|Form1)' | sed 's/^/  /'
fi

if [[ -x $build/bench/report_bench ]]; then
    echo "== report page into PDF (target: at most 2x an empty page with the same fonts)"
    times "$build/bench/report_bench" | awk '
        { printf "  %-24s %8.1f us\n", $1, $2 }
        /FontSampler/ { empty = $2 } /ReportPdf/ { report = $2 }
        END { if (empty > 0) printf "  ratio %.2fx\n", report / empty }'
fi

echo "== batch of 10,000 rows (target: under 0.5 s)"
"$root/bench/batch_bench.sh" "$build/cli/rezadiv-calc" | sed 's/^/  /'
