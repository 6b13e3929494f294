#!/usr/bin/env bash
# Builds the calculator's window, and only what it needs (no test suites, no
# benchmarks, no other program), in ./build, then starts it. When the build is
# up to date it starts at once.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The build directory is shared with scripts/test.sh: configured once, then
# only brought up to date (CMake configures again by itself when a CMake file
# changes).
if [ ! -f build/build.ninja ]; then
  scripts/configure.sh build -DCMAKE_BUILD_TYPE=Release -DTRAZEMO_BUILD_BENCH=OFF >/dev/null
fi
cmake --build build --target Trazemo -j "$(nproc)"
exec build/ui/Trazemo
