#!/usr/bin/env bash
# Builds the programs if needed and takes a screenshot of a window: the
# calculator's as it opens or, with --calculate, after Calcular has run on the
# default data; with --explorer, the field explorer's once it has drawn its
# first map and gone idle.
#
#   scripts/screenshot.sh OUTPUT.png [--calculate | --explorer]
#
# The README's pictures are made with:
#   scripts/screenshot.sh docs/screenshot.png --calculate
#   scripts/screenshot.sh docs/explorer.png --explorer
set -euo pipefail

usage="usage: scripts/screenshot.sh OUTPUT.png [--calculate | --explorer]"
[[ $# -ge 1 && $# -le 2 ]] || { echo "$usage" >&2; exit 2; }
output=$(realpath -m "$1")
case ${2:-} in
    "") capture=(build/ui/Trazemo "$output") ;;
    --calculate) capture=(build/ui/Trazemo "$output" --calculate) ;;
    --explorer) capture=(build/explorer/trazemo-explorador "$output" --title '^Trazemo: explorador del campo$') ;;
    *) echo "$usage" >&2; exit 2 ;;
esac

cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
exec scripts/capture-window.sh "${capture[@]}"
