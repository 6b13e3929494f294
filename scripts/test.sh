#!/usr/bin/env bash
# Builds the program and runs its tests.
#
#   scripts/test.sh         the quick tier, for everyday work: the ordinary
#                           build (without the benchmarks) and every test of it
#                           but the few slow ones (label slow)
#   scripts/test.sh --all   what CI runs: the ordinary build with the
#                           benchmarks and every test, the slow ones too; then
#                           the same tests built
#                           with AddressSanitizer and UndefinedBehaviorSanitizer
#                           (scripts/test-sanitized.sh); then a bounded run of
#                           the fuzz targets of the number-text routines
#                           (scripts/fuzz.sh --bounded, Clang's libFuzzer)
#
# The packages each tier needs are installed once, here, at the start.
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  "") all=no ;;
  --all) all=yes ;;
  *) echo "usage: scripts/test.sh [--all]" >&2; exit 2 ;;
esac
[ $# -le 1 ] || { echo "usage: scripts/test.sh [--all]" >&2; exit 2; }

if [ $all = yes ]; then
  scripts/install-deps.sh --fuzz
else
  scripts/install-deps.sh
fi
export TRAZEMO_DEPS_INSTALLED=1

if [ $all = yes ]; then
  # The benchmarks are built so that a change that breaks them fails here.
  scripts/build.sh -DTRAZEMO_BUILD_BENCH=ON
else
  scripts/build.sh -DTRAZEMO_BUILD_BENCH=OFF
fi
# Every stage ends on ctest's own summary ("... tests passed ...", "Total Test
# time"), which CI reads: no table of the labels' times after it.
if [ $all = yes ]; then
  ctest --test-dir build --output-on-failure --no-label-summary -j "$(nproc)"
else
  ctest --test-dir build --output-on-failure --no-label-summary -j "$(nproc)" -LE slow
fi

if [ $all = yes ]; then
  scripts/test-sanitized.sh
  scripts/fuzz.sh --bounded
fi
