#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, only those that are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  qt6-base-dev libgl-dev libx11-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev libgmp-dev libmpfr-dev
  g++-aarch64-linux-gnu g++-arm-linux-gnueabihf qemu-user-static g++-mingw-w64-x86-64-posix wine64
  nodejs emscripten binaryen node-acorn terser chromium firefox-esr webkit2gtk-driver
  xvfb xauth xdotool xclip dbus at-spi2-core python3-pyatspi fonts-dejavu-core fonts-liberation2 dpkg-dev desktop-file-utils
  libreoffice-calc-nogui texlive-latex-base texlive-latex-recommended poppler-utils cmark-gfm libxml2-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
