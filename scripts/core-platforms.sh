#!/usr/bin/env bash
# The core suite five more ways: with the extended format carried in integer arithmetic on
# this machine, cross-built for aarch64 and 32-bit ARM (armhf) Linux (run under qemu-user), for
# Windows x86-64 (run under wine64) and for WebAssembly (run under Node). The GMP/MPFR reference tests run
# natively only.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

build_and_test() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELMORA_GUI=OFF \
    -DBUILD_TESTING=ON "$@"
  cmake --build "$dir"
  ctest --test-dir "$dir" --output-on-failure
}

build_and_test build-soft -DKELMORA_SOFT_EXTENDED=ON
build_and_test build-aarch64 -DKELMORA_BENCHMARKS=OFF \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
# 32 bits, without the compiler's 128-bit type: the portable products and divisions.
build_and_test build-armhf -DKELMORA_BENCHMARKS=OFF \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/arm-linux-gnueabihf.cmake
# One wineserver for the whole Windows suite, kept running between its programs (a server that
# stops between two of them and starts again is where wine's own start-up faults come from, and
# each start cost two seconds), with wine's own services started once beforehand, their output
# going nowhere (started by a test's program they would hold its output open), and all of it
# stopped after the suite.
export KELMORA_WINEPREFIX="${KELMORA_WINEPREFIX:-${TMPDIR:-/tmp}/kelmora-wine-$(id -u)}"
mkdir -p "$KELMORA_WINEPREFIX"
stop_wine() { WINEPREFIX="$KELMORA_WINEPREFIX" /usr/lib/wine/wineserver -k 2>/dev/null || true; }
trap stop_wine EXIT
WINEPREFIX="$KELMORA_WINEPREFIX" WINEDEBUG=-all /usr/lib/wine/wineserver -p || true
bash scripts/wine-run.sh wineboot.exe -u </dev/null >/dev/null 2>&1 || true
build_and_test build-mingw -DKELMORA_BENCHMARKS=OFF \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake
# WebAssembly: the same build as the browser edition's, its core suite under Node.
bash scripts/web.sh --build
ctest --test-dir build-web --output-on-failure
