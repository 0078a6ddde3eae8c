#!/usr/bin/env bash
# Runs every benchmark of bench/ and prints the figures we hold ourselves to:
# time per calculation, the main window against an empty window, the report
# page against an empty page, the pipe list, and batch rows per second.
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

echo "== time per calculation with its cylinder check (target: types 1-4 under 2 us, channel under 10 us)"
times "$build/bench/engine_bench" | awk '{ printf "  %-24s %8.2f us\n", $1, $2 }'

if [[ -x $build/bench/window_bench ]]; then
    echo "== main window to first paint (target: at most 1.3x an empty window)"
    # It prints its own ratio beside the table.
    "$build/bench/window_bench" 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g' |
        grep -E '^(BM_|Form1)' | sed 's/^/  /'
    echo "== whole start, process start to first paint (20 runs each, interleaved)"
    total_form=0 total_empty=0
    for ((run = 0; run < 20; run++)); do
        for which in form1 empty; do
            start=$(date +%s%N)
            "$build/bench/window_bench" --first-paint=$which 2>/dev/null
            elapsed=$(($(date +%s%N) - start))
            if [[ $which == form1 ]]; then
                total_form=$((total_form + elapsed))
            else
                total_empty=$((total_empty + elapsed))
            fi
        done
    done
    awk -v f="$total_form" -v e="$total_empty" 'BEGIN {
        printf "  program with Form1    %8.1f ms\n  program, empty window %8.1f ms\n  ratio %.2fx\n",
               f / 20e6, e / 20e6, f / e }'
    for which in form1 empty; do
        "$build/bench/window_bench" --rss=$which 2>/dev/null | sed 's/^/  resident memory at rest, /'
    done
fi

if [[ -x $build/bench/report_bench ]]; then
    echo "== report page into PDF (target: at most 2x an empty page with the same fonts)"
    times "$build/bench/report_bench" | awk '
        { printf "  %-24s %8.1f us\n", $1, $2 }
        /FontSampler/ { empty = $2 } /ReportPdf/ { report = $2 }
        END { if (empty > 0) printf "  ratio %.2fx\n", report / empty }'
fi

echo "== pipe list (targets: 1,000 pipes opened and computed under 50 ms, their XLSX under 0.5 s,"
echo "   one edited cell of 10,000 pipes recomputes 1 row)"
# The CSV report takes one set of counters per run, so the edit runs alone.
for which in 'Open|Xlsx' 'Edit'; do
    "$build/bench/project_bench" --benchmark_filter="$which" --benchmark_format=csv 2>/dev/null
done | awk -F, '
    /^"BM_/ { gsub(/"/, "", $1); t = $3; unit = $5
              if (unit == "us") t /= 1000; else if (unit == "ns") t /= 1e6
              printf "  %-24s %10.3f ms", $1, t
              if ($1 ~ /Edit/) printf "   rows computed per edit: %s", $NF
              printf "\n" }'

if [[ -x $build/bench/pipe_list_bench ]]; then
    echo "== pipe-list window and print (targets: an edit of one cell of 10,000 rows, painted,"
    echo "   computes that row only; 1,000 rows into PDF under 3 s)"
    "$build/bench/pipe_list_bench" --benchmark_format=csv 2>/dev/null | awk -F, '
        /^"BM_/ { gsub(/"/, "", $1); t = $3; unit = $5
                  if (unit == "ns") t /= 1e6; else if (unit == "us") t /= 1e3
                  else if (unit == "s") t *= 1e3
                  printf "  %-40s %10.2f ms", $1, t
                  if ($1 ~ /EditOneCell/) printf "   rows computed per edit: %s", $NF
                  printf "\n" }'
fi

echo "== batch of 10,000 rows (target: under 0.5 s); 1,000,000 rows (target: under 5 s, peak under 50 MB)"
"$root/bench/batch_bench.sh" "$build/cli/rezadiv-calc" | sed 's/^/  /'
