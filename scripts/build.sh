#!/usr/bin/env bash
# Configures and builds the program, its tests and the benchmarks in ./build.
#   scripts/build.sh [CMAKE_ARGS...]   e.g. -DTRAZEMO_BUILD_BENCH=OFF
# A release build: no debug information (configure a directory of your own
# with -DCMAKE_BUILD_TYPE=RelWithDebInfo or Debug to debug).
# Installs the missing packages first, unless the calling script already did
# (TRAZEMO_DEPS_INSTALLED=1).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -n "${TRAZEMO_DEPS_INSTALLED:-}" ] || scripts/install-deps.sh
scripts/configure.sh build -DCMAKE_BUILD_TYPE=Release -DTRAZEMO_BUILD_BENCH=ON "$@"
cmake --build build -j "$(nproc)"
