#!/usr/bin/env bash
# Installs what the browser page bundles from the npm registry (its workbook
# writer) into web/node_modules, exactly as web/package-lock.json pins it;
# nothing when it is there already. Without npm it says so and stops: the
# program then builds without the page.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
modules=$root/web/node_modules
if [[ -f $modules/.package-lock.json && ! $root/web/package-lock.json -nt $modules/.package-lock.json ]]; then
    exit 0
fi
if ! command -v npm >/dev/null; then
    echo "npm is missing: the browser page cannot be built." >&2
    exit 1
fi
npm ci --prefix "$root/web" --no-audit --no-fund >&2
