#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in ./build-sanitized and runs every test there.
# Any memory error or undefined behaviour stops the test that meets it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# -O1 keeps the sanitized tests quick enough to run on every change; the
# standard library's own checks catch an index out of range in its containers.
cmake -S . -B build-sanitized -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="-O1 -D_GLIBCXX_ASSERTIONS $sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DCMAKE_SHARED_LINKER_FLAGS="$sanitizers" \
  -DTRAZEMO_BUILD_BENCH=OFF
cmake --build build-sanitized -j "$(nproc)"

# Qt keeps some allocations until exit on purpose, so leak reports would be
# noise; every other finding aborts the process and fails its test.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-sanitized --output-on-failure -j "$(nproc)" "$@"
