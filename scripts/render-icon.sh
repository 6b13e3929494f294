#!/usr/bin/env bash
# Draws the window's 32 x 32 icon from the scalable one, in the 16 colours of
# the VGA palette with on/off transparency: the look of a classic 16-colour
# window icon.
#
#   scripts/render-icon.sh [OUTPUT.png]
#
# Without an argument it rewrites the PNG that the window and the install use.
# The same SVG always gives the same bytes: the PNG carries no time stamps.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick, which scripts/install-deps.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."

svg=desktop/icons/scalable/org.ostrakel.trazemo.svg
output=${1:-desktop/icons/32x32/org.ostrakel.trazemo.png}

for tool in rsvg-convert convert; do
    command -v "$tool" >/dev/null || { echo "render-icon: '$tool' is missing; run scripts/install-deps.sh" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# black, maroon, green, olive, navy, purple, teal, silver, grey, and the bright ones
vga=(000000 800000 008000 808000 000080 800080 008080 c0c0c0
     808080 ff0000 00ff00 ffff00 0000ff ff00ff 00ffff ffffff)
convert -size 1x1 "${vga[@]/#/xc:#}" +append "$work/palette.png"

rsvg-convert --width 32 --height 32 "$svg" --output "$work/smooth.png"
# Each pixel takes its nearest palette colour (no dithering, which only adds
# noise at this size) and is either opaque or transparent.
convert "$work/smooth.png" -alpha off +dither -remap "$work/palette.png" \
    \( "$work/smooth.png" -alpha extract -threshold 50% \) -alpha off -compose copy_opacity -composite \
    -define png:exclude-chunks=date,time -strip "PNG8:$output"
