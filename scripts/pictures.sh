#!/usr/bin/env bash
# The README's pictures, taken from the current program so that they cannot
# fall behind it.
#
#   scripts/pictures.sh          builds the programs, takes every picture again
#                                (and the fit report shown beside one), and
#                                records in docs/pictures.sources what each was
#                                taken from
#   scripts/pictures.sh --built DIR
#                                the same with the programs already built in
#                                DIR (a build directory of this tree)
#   scripts/pictures.sh --check  only compares: names every picture whose
#                                sources changed since it was taken, and fails
#                                if there is one (the test
#                                docs_pictures_are_current runs it)
#
# A picture's sources are the folders of the code that draws it: the
# calculator's window, the explorer's window and its charts, the command
# line's plots. A change there, committed without the pictures taken again,
# fails the check.
set -euo pipefail
cd "$(dirname "$0")/.."

record=docs/pictures.sources

# picture | folders that draw it | how it is taken (a capture of a window, or
# the README's own command line)
pictures=(
  "docs/screenshot.png|ui|window calculator --calculate"
  "docs/explorer.png|explorer plot|window explorer"
  "docs/explorer-inductance.png|explorer plot|window explorer --keys alt+n"
  "docs/profile.png|profile options plot|profile --zo -45:45:91"
  "docs/profile-models.png|profile options plot|profile --ro 0:40:161 --zo 20 --models helix,sheet,ideal"
  "docs/profile-convergence.png|profile options plot|profile --turns 200 --length 20 --radius 5 --current 2 --zo 3 --ro 2 --step-sweep 1:0.0005:12"
  "docs/profile-measured.png|profile options plot|profile --measured docs/measured-lab.csv --fit current,offset,background --fit-report docs/measured-fit.csv"
  "docs/field_map.png|profile options plot|profile --models sheet --zo -45:45:181 --ro -20:20:121 --uniformity 1"
)

# One hash of the folders' files, their names and contents.
sources_hash() {
  find "$@" -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum | sha256sum | cut -c1-16
}

case "${1:-}" in
  --check)
    [ -f "$record" ] || { echo "pictures: $record is missing: run scripts/pictures.sh" >&2; exit 1; }
    stale=0
    for entry in "${pictures[@]}"; do
      IFS='|' read -r picture folders _ <<<"$entry"
      # shellcheck disable=SC2086
      now=$(sources_hash $folders)
      then=$(awk -v p="$picture" '$1 == p { print $2 }' "$record")
      if [ "$now" != "$then" ]; then
        echo "pictures: $picture is behind its sources ($folders changed since it was taken)"
        stale=1
      fi
    done
    if [ $stale = 1 ]; then
      echo "pictures: take them again with scripts/pictures.sh and commit them"
      exit 1
    fi
    echo "pictures: every picture is current"
    exit 0
    ;;
  "") build=build ;;
  --built)
    [ $# -eq 2 ] && [ -d "$2" ] || { echo "pictures: --built needs a build directory" >&2; exit 2; }
    build=$2
    ;;
  *) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 2 ;;
esac

[ "$build" != build ] || scripts/build.sh -DTRAZEMO_BUILD_BENCH=OFF >/dev/null
new_record=$(mktemp)
trap 'rm -f "$new_record"' EXIT
for entry in "${pictures[@]}"; do
  IFS='|' read -r picture folders how <<<"$entry"
  read -r kind rest <<<"$how"
  echo "pictures: $picture"
  case $kind in
    window)
      read -r program options <<<"$rest"
      if [ "$program" = calculator ]; then
        # shellcheck disable=SC2086
        scripts/capture-window.sh "$build/ui/Trazemo" "$picture" $options >/dev/null
      else
        # shellcheck disable=SC2086
        scripts/capture-window.sh "$build/explorer/trazemo-explorador" "$picture" \
          --title '^Trazemo: explorador del campo$' $options >/dev/null
      fi
      ;;
    profile)
      # shellcheck disable=SC2086
      "$build/profile/trazemo-profile" $rest --plot "$picture" >/dev/null
      ;;
  esac
  # shellcheck disable=SC2086
  echo "$picture $(sources_hash $folders)" >>"$new_record"
done
mv "$new_record" "$record"
trap - EXIT
echo "pictures: every picture taken again; their sources are in $record"
