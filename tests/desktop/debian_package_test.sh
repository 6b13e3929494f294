#!/usr/bin/env bash
# Makes the Debian package with CPack in a scratch folder and checks it: its
# control fields and description, that its dependencies name real packages and
# include the Qt 6 libraries the programs link and the font, that it holds only
# files under /usr; then unpacks it into a scratch root, checks the installed
# files and starts each installed program, the calculator and the field
# explorer, on a virtual X server, where its window must carry its caption and
# the class its menu entry names.
#
#   debian_package_test.sh BUILD_DIR VERSION WINDOW_SMOKE_SCRIPT
set -u
build=${1:?usage: debian_package_test.sh BUILD_DIR VERSION WINDOW_SMOKE_SCRIPT}
version=${2:?the version the package must carry}
smoke=${3:?the script that starts a program and waits for its window}
here=$(dirname "$0")
source "$here/../support/checks.sh" debian_package_test
scratch

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/log" 2>&1; then
    echo "debian_package_test: FAILED: cpack failed:" >&2
    cat "$work/log" >&2
    exit 1
fi
packages=("$work"/out/*.deb)
if [[ ${#packages[@]} -ne 1 || ! -f ${packages[0]} ]]; then
    echo "debian_package_test: FAILED: expected one .deb, found: ${packages[*]}" >&2
    exit 1
fi
deb=${packages[0]}
echo "debian_package_test: made $(basename "$deb")"

# Control field, then the value it must have.
while read -r field expected; do
    actual=$(dpkg-deb --field "$deb" "$field")
    [[ $actual == "$expected" ]] || fail "$field is '$actual', expected '$expected'"
done <<TABLE
Package       trazemo
Version       $version
Architecture  $(dpkg --print-architecture)
Section       science
TABLE
[[ -n $(dpkg-deb --field "$deb" Maintainer) ]] || fail "the package names no maintainer"
description=$(dpkg-deb --field "$deb" Description)
[[ -n $description ]] || fail "the package has no description"
# Debian's tools show the description as it is: no line beyond 80 characters.
long=$(awk 'length($0) > 80' <<<"$description")
[[ -z $long ]] || fail "the description has lines longer than 80 characters:"$'\n'"$long"

depends=$(dpkg-deb --field "$deb" Depends)
echo "debian_package_test: Depends: $depends"
# The explorer's charts and the profile tool's plots need Qt Charts besides
# Widgets; the fit to measured points needs GSL.
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libqt6charts6 fonts-liberation libgsl27; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed"
done
# Each dependency is a package this machine has, where the program runs: no
# misspelt or made-up names.
while read -r name; do
    dpkg-query -W "$name" >/dev/null 2>&1 || fail "the dependency '$name' is not a package installed here"
done < <(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//' | grep -v '^$')

outside=$(dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v '^\./usr/' | grep -v '^\./$')
[[ -z $outside ]] || fail "the package holds files outside /usr: $outside"

dpkg-deb --extract "$deb" "$work/root"
bash "$here/check_installed.sh" "$work/root" || fail "the unpacked package is incomplete or invalid"
bash "$here/metainfo_version.sh" "$version" "$work"/root/usr/share/metainfo/*.metainfo.xml ||
    fail "the metadata's newest release is not $version, the package's version"
# Each program (the executable, its desktop id, its caption) opens its window.
while read -r program id caption; do
    [[ $description == *"$program"* ]] || fail "the description does not mention $program"
    class=$(sed -n 's/^StartupWMClass=//p' "$work/root/usr/share/applications/$id.desktop" 2>/dev/null)
    [[ -n $class ]] || fail "$id.desktop names no StartupWMClass"
    bash "$smoke" "$work/root/usr/bin/$program" "$caption" "$class" ||
        fail "the packaged $program does not open its window \"$caption\" of the class '$class'"
done <<TABLE
Trazemo             org.ostrakel.trazemo             Trazemo $version // Grupo Ostrakel
trazemo-explorador  org.ostrakel.trazemo.explorador  Trazemo: explorador del campo
TABLE

# The inductance tool runs from the package with no display and names its columns.
[[ $description == *trazemo-inductance* ]] || fail "the description does not mention trazemo-inductance"
header=$(env -u DISPLAY "$work/root/usr/bin/trazemo-inductance" | head -1)
[[ $header == "model,inductance_H,rel_to_helix_pct,energy_J" ]] ||
    fail "the packaged trazemo-inductance wrote '$header' as its header"

finish "the package is complete and its programs start"
