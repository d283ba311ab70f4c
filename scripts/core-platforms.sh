#!/usr/bin/env bash
# The core suite four more ways: with the extended format carried in integer arithmetic on
# this machine, cross-built for aarch64 Linux (run under qemu-user), for Windows x86-64 (run
# under wine64) and for WebAssembly (run under Node). The GMP/MPFR reference tests run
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
build_and_test build-mingw -DKELMORA_BENCHMARKS=OFF \
  -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake
# WebAssembly: the same build as the browser edition's, its core suite under Node.
bash scripts/web.sh --build
ctest --test-dir build-web --output-on-failure
