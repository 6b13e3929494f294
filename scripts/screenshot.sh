#!/usr/bin/env bash
# Builds the program if needed and takes a screenshot of its window, as it opens
# or, with --calculate, after Calcular has run on the default data.
#
#   scripts/screenshot.sh OUTPUT.png [--calculate]
#
# The README's picture is made with: scripts/screenshot.sh docs/screenshot.png --calculate
set -euo pipefail

usage="usage: scripts/screenshot.sh OUTPUT.png [--calculate]"
[[ $# -ge 1 && $# -le 2 ]] || { echo "$usage" >&2; exit 2; }
[[ $# -eq 1 || $2 == --calculate ]] || { echo "$usage" >&2; exit 2; }
output=$(realpath -m "$1")

cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
exec scripts/capture-window.sh build/ui/Trazemo "$output" "${@:2}"
