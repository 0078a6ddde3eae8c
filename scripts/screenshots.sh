#!/usr/bin/env bash
# Redraws the README's pictures in docs/images from the real program: the
# main window on each calculation type, a report page, the pipe list of the
# example object and its first printed sheet; the browser page, its list and
# its printed list.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${REZADIV_BUILD_DIR:-$root/build}
out=$root/docs/images

"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
cmake --build "$build" --target rezadiv_screenshots
mkdir -p "$out"
# Russian dates on the report, as our users print it.
LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$build/tools/rezadiv_screenshots" "$out" "$root/examples/kotelnaya.json"
pdftoppm -png -r 80 -singlefile "$out/report-channel.pdf" "$out/report-channel"
pdftoppm -png -r 60 -singlefile "$out/pipe-list.pdf" "$out/pipe-list-printed"
rm "$out/report-channel.pdf" "$out/pipe-list.pdf"
# The calculation protocol of the example object: its first sheet and one of
# its calculation.
LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$build/cli/rezadiv-calc" --project "$root/examples/kotelnaya.json" \
    --protocol "$out/protocol.pdf" >/dev/null || true
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$out/protocol.pdf" "$out/protocol-first"
pdftoppm -png -r 60 -f 2 -l 2 -singlefile "$out/protocol.pdf" "$out/protocol-steps"
rm "$out/protocol.pdf"
# The browser page, in headless Chromium.
page=$build/web/web/rezadiv.html
if [[ -f $page ]]; then
    /usr/bin/python3 "$root/web/tests/page_screenshots.py" "$page" "$root/examples/kotelnaya.json" "$out"
    pdftoppm -png -r 60 -singlefile "$out/web-list-printed.pdf" "$out/web-list-printed"
    rm "$out/web-list-printed.pdf"
fi
ls "$out"
