#!/usr/bin/env bash
# Draws the 32 x 32 icon again from the SVG and compares it, pixel by pixel,
# with the PNG in the repository: fails when the SVG was changed and the PNG
# not drawn again with scripts/render-icon.sh.
#
#   icon_is_current.sh SOURCE_DIR
set -u
source_dir=${1:?usage: icon_is_current.sh SOURCE_DIR}
committed=$source_dir/desktop/icons/32x32/org.ostrakel.trazemo.png
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bash "$source_dir/scripts/render-icon.sh" "$work/drawn.png" || exit 1
# compare prints the number of differing pixels (alpha included) on stderr.
differing=$(compare -metric AE "$committed" "$work/drawn.png" null: 2>&1)
if [[ $differing != 0 ]]; then
    echo "icon_is_current: FAILED: the PNG differs from the SVG in '$differing' pixels;" \
         "run scripts/render-icon.sh and commit the PNG" >&2
    exit 1
fi
echo "icon_is_current: the PNG is the SVG drawn at 32 x 32"
