#!/usr/bin/env bash
# Runs every benchmark of bench/ and prints the figures we hold ourselves to:
# time per calculation, the search of a climate station, the main window
# against the floor of its design (and an empty window), the report page
# against an empty page, the calculation protocol, the pipe list, and batch
# rows per second.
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

echo "== time per calculation with its cylinder check (target: types 1-4 under 2 us, channel under 10 us, all at a site under 5 us)"
native=$(times "$build/bench/engine_bench")
awk '{ printf "  %-24s %8.2f us\n", $1, $2 }' <<<"$native"

echo "== climate stations (target: a search as the name is typed under 1 ms)"
times "$build/bench/station_bench" | awk '{ printf "  %-32s %8.2f us\n", $1, $2 }'

# The median of the numbers on standard input.
median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

if [[ -x $build/bench/window_bench ]]; then
    # The floor of this design is a window of the same size that draws the
    # same background picture and one caption in the window's face.
    echo "== main window to first paint, again and again in one process (for reference:"
    echo "   faces and pictures are loaded once, while the window makes its controls each time)"
    # It prints its own ratios beside the table.
    "$build/bench/window_bench" 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g' |
        grep -E '^(BM_|Form1)' | sed 's/^/  /'
    runs=21
    echo "== whole start, process start to first paint ($runs runs each, interleaved; medians)"
    echo "   (target: at most 1.2x the floor in time and in resident memory at rest)"
    samples=$(mktemp)
    for ((run = 0; run < runs; run++)); do
        for which in form1 floor empty; do
            start=$(date +%s%N)
            "$build/bench/window_bench" --first-paint=$which 2>/dev/null
            echo "$which $(($(date +%s%N) - start))" >>"$samples"
        done
    done
    declare -A paint rss
    for which in form1 floor empty; do
        paint[$which]=$(awk -v w=$which '$1 == w { print $2 / 1e6 }' "$samples" | median)
        rss[$which]=$("$build/bench/window_bench" --rss=$which 2>/dev/null | awk '{ print $3 }')
        printf "  %-6s first paint %7.1f ms   resident at rest %7d kB\n" \
            "$which" "${paint[$which]}" "${rss[$which]}"
    done
    rm -f "$samples"
    awk -v f="${paint[form1]}" -v l="${paint[floor]}" -v e="${paint[empty]}" \
        -v fr="${rss[form1]}" -v lr="${rss[floor]}" -v er="${rss[empty]}" 'BEGIN {
        printf "  Form1 / floor: first paint %.2fx, resident memory %.2fx\n", f / l, fr / lr
        printf "  Form1 / empty window: first paint %.2fx, resident memory %.2fx\n", f / e, fr / er }'
fi

if [[ -x $build/bench/report_bench ]]; then
    echo "== report page into PDF (target: under 2x an empty page with the same fonts)"
    # Nine repetitions of each in random order, in CPU time: the least of
    # them is the cost with the fewest disturbances from other work on the
    # machine, the median the usual one.
    "$build/bench/report_bench" --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
        --benchmark_format=csv 2>/dev/null | awk -F, '
        /^"BM_[A-Za-z]+",/ { gsub(/"/, "", $1); t = $4
                             if ($5 == "us") t /= 1000; else if ($5 == "ns") t /= 1e6
                             n[$1]++; v[$1, n[$1]] = t }
        function sorted_median(name,   i, j, k, a, m) {
            m = n[name]; for (i = 1; i <= m; i++) a[i] = v[name, i]
            for (i = 2; i <= m; i++) { k = a[i]; for (j = i - 1; j >= 1 && a[j] > k; j--) a[j + 1] = a[j]; a[j + 1] = k }
            least[name] = a[1]; return (m % 2) ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2 }
        END {
            for (name in n) {
                med[name] = sorted_median(name)
                printf "  %-20s least %6.2f ms, median %6.2f ms CPU\n", name, least[name], med[name]
            }
            r = "BM_ReportPdf"; e = "BM_FontSamplerPdf"
            if (least[e] > 0) printf "  ratio %.2fx (least), %.2fx (median)\n", least[r] / least[e], med[r] / med[e] }'
fi

# Each benchmark's name, its real time in milliseconds and its last counter
# (empty without one), from the CSV report of the command.
milliseconds() {
    "$@" --benchmark_format=csv 2>/dev/null | awk -F, '
        /^"BM_/ { gsub(/"/, "", $1); t = $3; unit = $5
                  if (unit == "ns") t /= 1e6; else if (unit == "us") t /= 1e3
                  else if (unit == "s") t *= 1e3
                  printf "%s %.3f %s\n", $1, t, $NF }'
}

if [[ -x $build/bench/protocol_bench ]]; then
    echo "== calculation protocol of 100 pipes (target: into PDF under 3 s; the ODT for reference)"
    milliseconds "$build/bench/protocol_bench" | awk '{
        printf "  %-24s %10.1f ms", $1, $2
        if ($3 != "") printf "   sheets: %s", $3
        printf "\n" }'
fi

echo "== pipe list (targets: 1,000 pipes opened and computed under 50 ms, their XLSX under 0.5 s,"
echo "   one edited cell of 10,000 pipes recomputes 1 row)"
# The CSV report takes one set of counters per run, so the edit runs alone.
for which in 'Open|Xlsx' 'Edit'; do
    milliseconds "$build/bench/project_bench" --benchmark_filter="$which"
done | awk '{
    printf "  %-24s %10.3f ms", $1, $2
    if ($1 ~ /Edit/) printf "   rows computed per edit: %s", $3
    printf "\n" }'

if [[ -x $build/bench/pipe_list_bench ]]; then
    echo "== pipe-list window and print (targets: an edit of one cell of 10,000 rows, painted,"
    echo "   computes that row only; 1,000 rows into PDF under 3 s)"
    milliseconds "$build/bench/pipe_list_bench" | awk '{
        printf "  %-40s %10.2f ms", $1, $2
        if ($1 ~ /EditOneCell/) printf "   rows computed per edit: %s", $3
        printf "\n" }'
fi

echo "== batch of 10,000 rows (target: under 0.5 s); 1,000,000 rows (target: under 5 s, peak under 50 MB)"
"$root/bench/batch_bench.sh" "$build/cli/rezadiv-calc" | sed 's/^/  /'

page=$build/web/web/rezadiv.html
if [[ -f $page ]] && command -v chromedriver >/dev/null; then
    echo "== browser page in headless Chromium (targets: file under 3 MB, first result under"
    echo "   300 ms after opening, a calculation of types 1-4 under 10 us)"
    printf "  %-24s %8.2f MB\n" "rezadiv.html" "$(stat -c %s "$page" | awk '{ print $1 / 1048576 }')"
    /usr/bin/python3 "$root/web/tests/page_bench.py" "$page" | awk -v native="$native" '
        BEGIN { n = split(native, lines, "\n")
                for (i = 1; i <= n; i++) { split(lines[i], f, " "); sub(/.*type:/, "", f[1]); us[f[1]] = f[2] } }
        $1 == "first-result" { printf "  %-24s %8.1f ms from opening the file\n", "first result", $2 }
        $1 == "calculation" { printf "  type %d %-17s %8.2f us in the browser, %6.2f us native\n", $2, "", $3, us[$2] }
        $1 == "round-trip" { printf "  type %d %-17s %8.2f us as a JSON request and answer\n", $2, "", $3 }'
fi

if [[ -f $page ]] && command -v chromedriver >/dev/null; then
    echo "== the page's pipe list in headless Chromium (target: an edit of one cell of 10,000 rows"
    echo "   under 50 ms from the key to the painted row)"
    /usr/bin/python3 "$root/web/tests/page_list_bench.py" "$page" | awk '
        $1 == "list-open" { printf "  %-24s %8.1f ms for %d rows, opened and painted\n", "open", $3, $2 }
        $1 == "list-edit" { printf "  %-24s %8.1f ms from the key to the painted row (%d rows)\n", "edit of one cell", $3, $2 }
        $1 == "list-edit-script" { printf "  %-24s %8.1f ms of it in the script\n", "", $3 }'
fi
