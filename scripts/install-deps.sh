#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test Rezadiv.
# Idempotent: when everything is present it only checks and returns.
# Usage: install-deps.sh [--fuzz]   (--fuzz adds clang and libFuzzer)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

packages=(
    build-essential cmake ninja-build ccache pkg-config
    qt6-base-dev libgl-dev qt6-translations-l10n
    qt6-base-private-dev  # the protocol's ODT package is rewritten with Qt's ZIP classes
    libgtest-dev libgmock-dev libbenchmark-dev
    libcli11-dev nlohmann-json3-dev libcsv-dev libxlsxwriter-dev zlib1g-dev
    fonts-liberation2 fonts-dejavu-core fontconfig locales
    xvfb xauth poppler-utils time
    python3-openpyxl  # the tests read the workbook back with it
    file  # the package build reads the libraries' dependencies with it
    # The browser page: built with emscripten, tested in headless Chromium.
    emscripten chromium chromium-driver python3-selenium
)
# The page's workbook writer comes from the npm registry. A node that is not
# Debian's (NodeSource's) brings an npm of its own, which Debian's would replace.
if ! command -v npm >/dev/null; then
    packages+=(npm)
fi
if [[ ${1:-} == --fuzz ]]; then
    packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if ((${#missing[@]})); then
    if [[ $(id -u) -ne 0 ]]; then
        echo "Missing packages: ${missing[*]}; run this as root to install them." >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Our users work under a Russian locale; the tests run under it too.
if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
    if [[ $(id -u) -ne 0 ]]; then
        echo "The ru_RU.UTF-8 locale is missing; run this as root to generate it." >&2
        exit 1
    fi
    sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' >>/etc/locale.gen
    locale-gen >/dev/null
fi

# What the browser page bundles, as web/package-lock.json pins it.
"$root/scripts/web-modules.sh"
