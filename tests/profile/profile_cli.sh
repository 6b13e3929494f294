#!/usr/bin/env bash
# trazemo-profile as a user runs it: exit statuses, what goes to which stream,
# and a plot drawn with no display at all.
set -euo pipefail
profile="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
fail() { echo "FAIL: $*" >&2; exit 1; }

# A bad argument: status 2, one line on standard error, nothing on standard output.
set +e
"$profile" --zo 1:2 >"$scratch/out" 2>"$scratch/err"
status=$?
set -e
[ "$status" -eq 2 ] || fail "bad argument gave status $status"
[ ! -s "$scratch/out" ] || fail "bad argument wrote to standard output"
[ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "bad argument: not one line: $(cat "$scratch/err")"
grep -q -- "--zo" "$scratch/err" || fail "the error line does not name --zo"

# A sweep with a plot: CSV on standard output, nothing on standard error (not a
# terminal: no progress bar), a PNG of the requested size.
"$profile" --zo -40:40:9 --step 0.1 --plot "$scratch/plot.png" --plot-size 500x300 >"$scratch/out" 2>"$scratch/err"
[ "$(head -1 "$scratch/out")" = "zo_cm,ro_cm,bt_mT,br_mT,bz_mT,b_mT" ] || fail "header: $(head -1 "$scratch/out")"
[ "$(wc -l <"$scratch/out")" -eq 10 ] || fail "expected 9 points"
[ ! -s "$scratch/err" ] || fail "standard error: $(cat "$scratch/err")"
signature="$(head -c 24 "$scratch/plot.png" | od -An -tx1 | tr -d ' \n')"
[ "${signature:0:16}" = "89504e470d0a1a0a" ] || fail "not a PNG"
# Width and height are the first two big-endian words of the IHDR chunk.
[ "${signature:32:16}" = "000001f40000012c" ] || fail "PNG is not 500x300: ${signature:32:16}"
# The models at one point with a range-less plot refused; a model plot as SVG.
set +e
"$profile" --zo 5 --ro 4 --models helix,sheet --plot "$scratch/p.svg" >"$scratch/out" 2>"$scratch/err"
status=$?
set -e
[ "$status" -eq 2 ] && [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "a plot of one point: status $status"
"$profile" --ro 0:20:5 --step 0.1 --models helix,sheet,ideal --plot "$scratch/models.svg" >"$scratch/out" 2>"$scratch/err"
[ "$(wc -l <"$scratch/out")" -eq 6 ] || fail "expected 5 points with --models"
[ ! -s "$scratch/err" ] || fail "standard error with --models: $(cat "$scratch/err")"
grep -q "lámina de corriente (exacta)" "$scratch/models.svg" || fail "the model plot's legend"
echo "trazemo-profile behaves as a command-line tool"
