#!/usr/bin/env bash
# Draws each program's 32 x 32 icon from its scalable one: the calculator's
# (org.ostrakel.trazemo) in the 16 colours of the VGA palette with on/off
# transparency, the look of a classic 16-colour window icon; the field
# explorer's (org.ostrakel.trazemo.explorador) in full colour, as rsvg-convert
# draws it.
#
#   scripts/render-icon.sh [FOLDER]
#
# Writes FOLDER/<desktop id>.png for each; without an argument it rewrites the
# PNGs that the windows and the install use, in desktop/icons/32x32. The same
# SVG always gives the same pixels; the calculator's PNG carries no time
# stamps, so it gives the same bytes too.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick, which scripts/install-deps.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."

scalable=desktop/icons/scalable
folder=${1:-desktop/icons/32x32}

for tool in rsvg-convert convert; do
    command -v "$tool" >/dev/null || { echo "render-icon: '$tool' is missing; run scripts/install-deps.sh" >&2; exit 2; }
done
mkdir -p "$folder"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# $1 the desktop id: its SVG drawn at 32 x 32, to $2.
draw() { rsvg-convert --width 32 --height 32 "$scalable/$1.svg" --output "$2"; }

# The calculator's: each pixel takes its nearest VGA colour (no dithering,
# which only adds noise at this size) and is either opaque or transparent.
# black, maroon, green, olive, navy, purple, teal, silver, grey, and the bright ones
vga=(000000 800000 008000 808000 000080 800080 008080 c0c0c0
     808080 ff0000 00ff00 ffff00 0000ff ff00ff 00ffff ffffff)
convert -size 1x1 "${vga[@]/#/xc:#}" +append "$work/palette.png"
draw org.ostrakel.trazemo "$work/smooth.png"
convert "$work/smooth.png" -alpha off +dither -remap "$work/palette.png" \
    \( "$work/smooth.png" -alpha extract -threshold 50% \) -alpha off -compose copy_opacity -composite \
    -define png:exclude-chunks=date,time -strip "PNG8:$folder/org.ostrakel.trazemo.png"

# The explorer's: its drawing is a field map in many colours, kept as they are.
draw org.ostrakel.trazemo.explorador "$folder/org.ostrakel.trazemo.explorador.png"
