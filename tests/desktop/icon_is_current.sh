#!/usr/bin/env bash
# Draws every 32 x 32 icon again from its SVG and compares it, pixel by pixel,
# with the PNG in the repository: fails when an SVG was changed and its PNG not
# drawn again with scripts/render-icon.sh, or when an SVG has no PNG. Pixels,
# not bytes: another version of rsvg-convert may encode the same picture
# differently.
#
#   icon_is_current.sh SOURCE_DIR
set -u
source_dir=${1:?usage: icon_is_current.sh SOURCE_DIR}
icons=$source_dir/desktop/icons
source "$(dirname "$0")/../support/checks.sh" icon_is_current
scratch
checked=0

bash "$source_dir/scripts/render-icon.sh" "$work" || exit 1
for svg in "$icons"/scalable/*.svg; do
    id=$(basename "$svg" .svg)
    committed=$icons/32x32/$id.png
    checked=$((checked + 1))
    if [[ ! -f $committed || ! -f $work/$id.png ]]; then
        fail "$id has no 32 x 32 PNG (committed: $committed; drawn: $work/$id.png)"
        continue
    fi
    # compare prints the number of differing pixels (alpha included) on stderr.
    differing=$(compare -metric AE "$committed" "$work/$id.png" null: 2>&1)
    if [[ $differing != 0 ]]; then
        fail "$id.png differs from its SVG in '$differing' pixels; run scripts/render-icon.sh and commit the PNG"
    fi
done
((checked > 0)) || fail "no SVG icon in $icons/scalable"
finish "each of the $checked PNGs is its SVG drawn at 32 x 32"
