#!/usr/bin/env bash
# Redraws the README's pictures in docs/images from the real program: the
# main window on each calculation type and a report page.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${REZADIV_BUILD_DIR:-$root/build}
out=$root/docs/images

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
cmake --build "$build" --target rezadiv_screenshots
mkdir -p "$out"
# Russian dates on the report, as our users print it.
LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$build/tools/rezadiv_screenshots" "$out"
pdftoppm -png -r 80 -singlefile "$out/report-channel.pdf" "$out/report-channel"
rm "$out/report-channel.pdf"
ls "$out"
