#!/usr/bin/env bash
# Builds the program and runs every test: the ordinary build; the same tests
# built with AddressSanitizer and UndefinedBehaviorSanitizer; and a bounded
# run of the fuzz targets of the number-text routines (Clang's libFuzzer).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
scripts/test-sanitized.sh
scripts/fuzz.sh --bounded
