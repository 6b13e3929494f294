#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the program and its
# tests need and this machine lacks. Safe to run again: it installs nothing
# that is already there.
#
#   scripts/install-deps.sh           what building, running and the ordinary tests need
#   scripts/install-deps.sh --fuzz    that, and the fuzz build's compiler (scripts/fuzz.sh)
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config mold   # Ninja and mold: the quick build and link (cmake/BuildSpeed.cmake)
  qt6-base-dev libgl-dev            # Qt 6 Widgets, and Qt Concurrent (the explorer's background jobs)
  qt6-charts-dev qt6-svg-dev        # the profile tool's plots, the explorer's charts
  libqt6opengl6-dev                 # needed by Qt Charts' CMake files, not pulled in by them
  qt6-translations-l10n             # Qt's own texts in Spanish in the explorer
  libgtest-dev libgmock-dev         # unit tests
  libboost-math-dev                 # the tests' independent elliptic integrals (Boost.Math, header-only)
  libsleef-dev                      # vector sine and cosine of the fast field sum
  libgsl-dev                        # GSL's nonlinear least squares: the fit to a lab's measured points
  libbenchmark-dev                  # the field sum's benchmark (bench/)
  xvfb xauth x11-utils              # the test that opens the real window
  fonts-liberation                  # a sans-serif face close to the window's font
  librsvg2-bin imagemagick          # drawing the icon's PNG from its SVG, screenshots
  xdotool openbox                   # screenshots: pressing keys in the real window, its frame
  x11-xkb-utils                     # setxkbmap: a layout with AltGr and dead keys for the key test
  desktop-file-utils appstream      # validating the menu entry and the AppStream metadata
  dpkg-dev file                     # the Debian package: dependencies of the executable
)

# Only for scripts/fuzz.sh (and so scripts/test.sh --all).
fuzz_packages=(
  clang libclang-rt-14-dev          # the fuzz build: libFuzzer and the sanitizer runtimes
)

case "${1:-}" in
  "") ;;
  --fuzz) packages+=("${fuzz_packages[@]}") ;;
  *) echo "usage: scripts/install-deps.sh [--fuzz]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
# On a CI machine, which is thrown away, dpkg writes the files without waiting
# for each to reach the disk, as Debian's container images have it do: the Qt
# headers alone are thousands of files, and unpacking them takes about half as
# long. On anybody else's machine dpkg keeps its safe default.
unsafe_io=()
[ "${CI:-}" = true ] && unsafe_io=(-o Dpkg::Options::=--force-unsafe-io)
$sudo apt-get install -y -q --no-install-recommends "${unsafe_io[@]}" "${missing[@]}"
