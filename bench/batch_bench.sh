#!/usr/bin/env bash
# Times rezadiv-calc on a batch of 10,000 mixed rows, as CSV and as JSON Lines.
# Usage: bench/batch_bench.sh [path/to/rezadiv-calc]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:-$root/build/cli/rezadiv-calc}
rows=10000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
    echo 'type,air,diameter,coolant,surface,humidity,hours,region,height,width'
    diameters=(57 89 108 159 219 325)
    for ((i = 0; i < rows; i++)); do
        d=${diameters[i % 6]}
        case $((i % 5)) in
            0) echo "1,$((i % 30)),$d,$((100 + i % 200)),,,over-5000,$((i % 6)),," ;;
            1) echo "2,20,$d,5,,$((40 + i % 50)),,,," ;;
            2) echo "3,20,$d,150,45,,,,," ;;
            3) echo "4,-20,$d,,,,,,," ;;
            4) echo "5,,$d,,,,up-to-5000,$((i % 6)),\"0,8\",\"1,2\"" ;;
        esac
    done
} >"$work/rows.csv"

for format in csv json; do
    flag=; [[ $format == json ]] && flag=--json
    start=$(date +%s%N)
    "$tool" --batch "$work/rows.csv" $flag >"$work/out.$format"
    end=$(date +%s%N)
    ms=$(((end - start) / 1000000))
    lines=$(wc -l <"$work/out.$format")
    echo "batch $format: $rows rows in ${ms} ms ($((rows * 1000 / (ms > 0 ? ms : 1))) rows/s, $lines lines out)"
done
