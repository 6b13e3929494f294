#!/usr/bin/env bash
# Checks Trazemo as installed with the prefix /usr under ROOT (a DESTDIR or an
# unpacked package): the executable under the name that gives the program its
# title, the command-line profile tool, the menu entry, both icons and the AppStream metadata; that the
# entry's Exec and Icon name files that are there; and that the validators of
# freedesktop entries and AppStream metadata accept the installed files.
#
#   check_installed.sh ROOT
#
# Exits 0 when every check passes; otherwise names each failure.
set -u
root=${1:?usage: check_installed.sh ROOT}
id=org.ostrakel.trazemo
usr=$root/usr
entry=$usr/share/applications/$id.desktop
failures=0

fail() {
    echo "check_installed: FAILED: $*" >&2
    failures=$((failures + 1))
}

# File path, then a pattern that file(1)'s description of it must match.
while read -r path kind; do
    if [[ ! -f $usr/$path ]]; then
        fail "usr/$path is not installed"
    elif ! file -b "$usr/$path" | grep -Eq "$kind"; then
        fail "usr/$path is not a $kind file: $(file -b "$usr/$path")"
    fi
done <<TABLE
bin/Trazemo                                 ^ELF .* executable
bin/trazemo-profile                         ^ELF .* executable
share/applications/$id.desktop              text
share/metainfo/$id.metainfo.xml             XML
share/icons/hicolor/scalable/apps/$id.svg   SVG
share/icons/hicolor/32x32/apps/$id.png      ^PNG image data, 32 x 32,
TABLE
[[ -x $usr/bin/Trazemo ]] || fail "usr/bin/Trazemo is not executable"

if [[ -f $entry ]]; then
    # The menu starts the program by its name on the PATH, and finds its icon by name.
    exec_line=$(sed -n 's/^Exec=//p' "$entry")
    [[ ${exec_line%% *} == Trazemo ]] || fail "the entry runs '$exec_line', not the installed Trazemo"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [[ $icon == "$id" ]] || fail "the entry's icon is '$icon', not the installed icons' name $id"
    # Hints (such as two main categories) are advice; warnings and errors fail.
    report=$(desktop-file-validate "$entry" 2>&1)
    if [[ $? -ne 0 ]] || grep -Eq 'error:|warning:' <<<"$report"; then
        fail "desktop-file-validate rejects the entry:"$'\n'"$report"
    fi
fi

# Validates the metadata and that its launchable names an installed entry.
if ! report=$(appstreamcli validate-tree --no-net --strict "$root" 2>&1); then
    fail "appstreamcli rejects the installed metadata:"$'\n'"$report"
fi

if ((failures == 0)); then
    echo "check_installed: the executable, menu entry, icons and metadata are installed and valid"
fi
((failures == 0))
