#!/usr/bin/env bash
# Installs the build with `cmake --install` into a scratch folder (prefix /usr)
# and checks what it installed.
#
#   cmake_install_test.sh BUILD_DIR
set -u
build=${1:?usage: cmake_install_test.sh BUILD_DIR}
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! DESTDIR=$work/root cmake --install "$build" --prefix /usr >"$work/log" 2>&1; then
    echo "cmake_install_test: FAILED: cmake --install failed:" >&2
    cat "$work/log" >&2
    exit 1
fi
bash "$here/check_installed.sh" "$work/root"
