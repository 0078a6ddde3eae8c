#!/usr/bin/env bash
# Times rezadiv-calc on batches of mixed rows: 10,000 rows as CSV and as JSON
# Lines, then 1,000,000 rows as CSV with the peak resident memory, which must
# stay flat whatever the row count.
# Usage: bench/batch_bench.sh [path/to/rezadiv-calc]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:-$root/build/cli/rezadiv-calc}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Rows of all five types, with standard diameters, regions and channel sizes.
rows() {
    awk -v rows="$1" 'BEGIN {
        print "type,air,diameter,coolant,surface,humidity,hours,region,height,width"
        split("57 89 108 159 219 325", d, " ")
        for (i = 0; i < rows; i++) {
            dia = d[i % 6 + 1]
            k = i % 5
            if (k == 0) printf "1,%d,%d,%d,,,over-5000,%d,,\n", i % 30, dia, 100 + i % 200, i % 6
            else if (k == 1) printf "2,20,%d,5,,%d,,,,\n", dia, 40 + i % 50
            else if (k == 2) printf "3,20,%d,150,45,,,,,\n", dia
            else if (k == 3) printf "4,-20,%d,,,,,,,\n", dia
            else printf "5,,%d,,,,up-to-5000,%d,\"0,8\",\"1,2\"\n", dia, i % 6
        }
    }'
}

# Runs one batch; prints the wall time in ms and the peak resident memory in kB.
measure() {
    local input=$1 output=$2
    shift 2
    if [[ -x /usr/bin/time ]]; then
        /usr/bin/time -f '%e %M' -o "$work/time" "$tool" --batch "$input" "$@" >"$output" || true
        awk '{ printf "%d %d\n", $1 * 1000, $2 }' "$work/time"
    else
        local start end
        start=$(date +%s%N)
        "$tool" --batch "$input" "$@" >"$output" || true
        end=$(date +%s%N)
        echo "$(((end - start) / 1000000)) ?"
    fi
}

rows 10000 >"$work/rows.csv"
for format in csv json; do
    flag=()
    [[ $format == json ]] && flag=(--json)
    read -r ms kb < <(measure "$work/rows.csv" "$work/out.$format" "${flag[@]}")
    lines=$(wc -l <"$work/out.$format")
    echo "batch $format: 10000 rows in ${ms} ms ($((10000 * 1000 / (ms > 0 ? ms : 1))) rows/s, $lines lines out, peak ${kb} kB)"
done

rows 1000000 >"$work/million.csv"
size=$(($(stat -c %s "$work/million.csv") / 1000000))
read -r ms kb < <(measure "$work/million.csv" /dev/null)
echo "batch csv: 1000000 rows (${size} MB) in ${ms} ms, peak resident memory ${kb} kB" \
    "(target: under 5000 ms and 51200 kB)"
