#!/usr/bin/env bash
# Makes the Debian package with CPack in a scratch folder and checks it: its
# control fields, that its dependencies name real packages and include the Qt 6
# Widgets library and the font, that it holds only files under /usr; then
# unpacks it into a scratch root, checks the installed files and starts the
# installed program on a virtual X server.
#
#   debian_package_test.sh BUILD_DIR VERSION WINDOW_SMOKE_SCRIPT
set -u
build=${1:?usage: debian_package_test.sh BUILD_DIR VERSION WINDOW_SMOKE_SCRIPT}
version=${2:?the version the package must carry}
smoke=${3:?the script that starts a program and waits for its window}
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "debian_package_test: FAILED: $*" >&2
    failures=$((failures + 1))
}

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
[[ -n $(dpkg-deb --field "$deb" Description) ]] || fail "the package has no description"

depends=$(dpkg-deb --field "$deb" Depends)
echo "debian_package_test: Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation; do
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
metainfo=$work/root/usr/share/metainfo/org.ostrakel.trazemo.metainfo.xml
grep -q "<release version=\"$version\"" "$metainfo" 2>/dev/null ||
    fail "the metadata lists no release $version, the package's version"
bash "$smoke" "$work/root/usr/bin/Trazemo" || fail "the packaged program does not open its window"

((failures == 0)) && echo "debian_package_test: the package is complete and its program starts"
((failures == 0))
