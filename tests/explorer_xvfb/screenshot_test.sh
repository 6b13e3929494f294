#!/usr/bin/env bash
# Runs the screenshot script on the real field explorer, as
# `scripts/screenshot.sh OUTPUT.png --explorer` does, and checks the picture:
# the script took the explorer's window by its title, the picture is that
# window with its frame and no more, and it shows the field map, not an empty
# or half-drawn window.
#
#   screenshot_test.sh PROGRAM CAPTURE_SCRIPT
set -u
program=${1:?usage: screenshot_test.sh PROGRAM CAPTURE_SCRIPT}
capture=${2:?usage: screenshot_test.sh PROGRAM CAPTURE_SCRIPT}
title='Trazemo: explorador del campo'
source "$(dirname "$0")/../support/checks.sh" screenshot_test
scratch

if ! report=$(bash "$capture" "$program" "$work/explorer.png" --title "^$title\$"); then
    echo "screenshot_test: FAILED: the capture failed" >&2
    exit 1
fi
echo "$report"
[[ $report == *"the window \"$title\""* ]] || fail "the window taken is not titled \"$title\": $report"

read -r width height colours deviation < <(identify -format '%w %h %k %[fx:int(1000*standard_deviation)]\n' \
                                            "$work/explorer.png") || { fail "the capture is not a picture"; exit 1; }
echo "screenshot_test: ${width}x${height}, $colours colours, standard deviation $deviation/1000"
# The window is 1180 x 760; the frame adds borders and a title bar, while the
# whole virtual screen (1600 x 1200) would be far larger.
((width >= 1180 && width <= 1220 && height >= 760 + 16 && height <= 760 + 80)) ||
    fail "the picture is ${width}x${height}, not the 1180 x 760 window with its frame"
# A window of one flat colour is blank.
((deviation >= 50)) || fail "the picture is nearly blank (standard deviation $deviation/1000)"
# The widgets and their text take a few hundred colours; the map's smooth
# viridis colours, thousands.
((colours >= 2000)) || fail "the picture has only $colours colours: no field map is drawn"

finish "the picture shows the explorer's window with its map"
