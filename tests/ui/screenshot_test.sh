#!/usr/bin/env bash
# Runs the screenshot script on the real program, as the window opens and after
# Calcular, and checks that both pictures show the whole window with its frame
# and that they differ (the script itself fails when Enter shows no results).
#
#   screenshot_test.sh PROGRAM CAPTURE_SCRIPT
set -u
program=${1:?usage: screenshot_test.sh PROGRAM CAPTURE_SCRIPT}
capture=${2:?usage: screenshot_test.sh PROGRAM CAPTURE_SCRIPT}
source "$(dirname "$0")/../support/checks.sh" screenshot_test
scratch

# Output file, then the script's extra argument.
while read -r name option; do
    bash "$capture" "$program" "$work/$name" $option || { fail "the capture of $name failed"; continue; }
    size=$(identify -format '%w %h' "$work/$name") || { fail "$name is not a picture"; continue; }
    read -r width height <<<"$size"
    # The client area is 775 x 584 below a menu bar; the frame adds a title bar and borders.
    ((width > 775 && height > 584 + 20)) || fail "$name is ${width}x${height}, smaller than the framed window"
done <<TABLE
opened.png
calculated.png  --calculate
TABLE

if ((failures == 0)); then
    differing=$(compare -metric AE "$work/opened.png" "$work/calculated.png" null: 2>&1)
    [[ $differing =~ ^[0-9]+$ ]] && ((differing > 200)) ||
        fail "the window looks the same after Calcular ($differing pixels differ)"
fi
finish "both screenshots show the framed window"
