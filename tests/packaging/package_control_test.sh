#!/usr/bin/env bash
# Builds the Debian package from a finished build and reads its control data
# and contents as apt and dpkg show them to a user.
# Usage: package_control_test.sh BUILD_DIR VERSION with-page|without-page
# (a build without emscripten, or with the page turned off, has no page).
set -euo pipefail
build=$1
version=$2
page=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
debs=("$work"/*.deb)
deb=${debs[0]}
failed=0
fail() {
    echo "FAIL: $*"
    failed=$((failed + 1))
}

# Single-line fields, exactly as written.
declare -A fields=(
    [Package]=rezadiv
    [Version]=$version
    [Section]=science
    [Priority]=optional
    [Maintainer]="Rezadiv developers <rezadiv@localhost>"
)
for name in "${!fields[@]}"; do
    value=$(dpkg-deb --field "$deb" "$name")
    [[ $value == "${fields[$name]}" ]] || fail "$name is '$value', not '${fields[$name]}'"
done

# The description: the summary, then the long text line by line, each line
# indented by one blank as the control format wants it.
expected_description="Description: thickness of glass-fibre pipe insulation by SNiP 41-03-2003
 A desktop calculator for designers of pipeline insulation made of glass-fibre
 pipe cylinders. It finds the insulation thickness by the norms of heat-flux
 density, against condensation, for a given surface temperature, against the
 freezing of standing water and for a two-pipe heat network in a channel,
 proposes the standard cylinder to order with its check, and prints a one-page
 report. A pipe list gathers the pipes of an object with the governing
 criterion of each and the cylinders to order, saved, exported to Excel and
 printed. The headless tool rezadiv-calc runs the same calculations from the
 command line."
description=$(dpkg-deb --info "$deb" control | sed -n '/^Description:/,/^[^ ]/p' | sed '$ { /^[^ D]/d }')
if [[ $description != "$expected_description" ]]; then
    fail "the description reads:"
    echo "$description"
fi
if dpkg-deb --info "$deb" control | grep -q '^ ;'; then
    fail "a line of the control file starts with ';'"
fi

# What the program needs beyond its libraries.
depends=$(dpkg-deb --field "$deb" Depends)
for package in fonts-liberation2 qt6-translations-l10n libqt6widgets6 libqt6printsupport6; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

# The programs and their desktop integration.
contents=$(dpkg-deb --contents "$deb" | awk '{ print $NF }')
for file in ./usr/bin/rezadiv ./usr/bin/rezadiv-calc \
    ./usr/share/applications/ru.rezadiv.Rezadiv.desktop \
    ./usr/share/metainfo/ru.rezadiv.Rezadiv.metainfo.xml \
    ./usr/share/icons/hicolor/64x64/apps/rezadiv.png \
    ./usr/share/doc/rezadiv/examples/kotelnaya.json; do
    grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done
web_page=./usr/share/rezadiv/web/rezadiv.html
case $page in
with-page) grep -qxF "$web_page" <<<"$contents" || fail "the package lacks $web_page" ;;
without-page) grep -qxF "$web_page" <<<"$contents" && fail "the package holds $web_page, which this build does not make" ;;
*) fail "say with-page or without-page, not '$page'" ;;
esac

if ((failed)); then
    echo "$failed check(s) of $(basename "$deb") failed"
    exit 1
fi
echo "$(basename "$deb"): control data and contents as written"
