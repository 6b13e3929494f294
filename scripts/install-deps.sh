#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the program and its
# tests need and this machine lacks. Safe to run again: it installs nothing
# that is already there.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  qt6-base-dev libgl-dev            # Qt 6 Widgets
  libgtest-dev libgmock-dev         # unit tests
  libsleef-dev                      # vector sine and cosine of the fast field sum
  libbenchmark-dev                  # the field sum's benchmark (bench/)
  xvfb xauth x11-utils              # the test that opens the real window
  fonts-liberation                  # a sans-serif face close to the window's font
)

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
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
