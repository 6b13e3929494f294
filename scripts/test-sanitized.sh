#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (TRAZEMO_SANITIZE=ON) in ./build-sanitized and runs
# the tests there. Any memory error or undefined behaviour stops the test that
# meets it. Arguments are passed to ctest, e.g. scripts/test-sanitized.sh -R ui_
#
# The tests labelled desktop (the validators of the menu entry and metadata,
# the icon check, the install and the Debian package) are left out: they run
# other programs on our files, or package the build, and the ordinary suite
# runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -n "${TRAZEMO_DEPS_INSTALLED:-}" ] || scripts/install-deps.sh

scripts/configure.sh build-sanitized -DCMAKE_BUILD_TYPE=Debug -DTRAZEMO_SANITIZE=ON -DTRAZEMO_BUILD_BENCH=OFF
cmake --build build-sanitized -j "$(nproc)"

# Qt keeps some allocations until exit on purpose, so leak reports would be
# noise; every other finding aborts the process and fails its test.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-sanitized --output-on-failure --no-label-summary -j "$(nproc)" -LE desktop "$@"
