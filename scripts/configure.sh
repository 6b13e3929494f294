#!/usr/bin/env bash
# Configures a build directory of this project: scripts/configure.sh DIR [CMAKE_ARGS...]
# Generates for Ninja, which starts the next compilation the moment one ends
# and checks an up-to-date tree at once. A directory configured earlier for
# another generator is configured anew (its objects are rebuilt).
# Compiles through ccache when it is installed (it is never required), so that
# a rebuild after switching branches or cleaning is quick.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:?usage: scripts/configure.sh DIR [CMAKE_ARGS...]}
shift
if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt"; then
  rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
fi
launcher=""
if command -v ccache >/dev/null; then
  launcher=ccache
  # Paths below the sources are hashed relative to them: other checkouts share the cache.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" "$@"
