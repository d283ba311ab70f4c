#!/usr/bin/env bash
# Builds Kelmora with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build build
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
ctest --test-dir build --output-on-failure
# The core suite with the integer extended format, on aarch64 (qemu), on Windows (wine) and in
# WebAssembly (Node).
bash scripts/core-platforms.sh
# The browser edition in Chromium, Firefox ESR and WebKitGTK, with the scenarios the desktop
# window runs too.
bash scripts/web-test.sh
# The same suite again under AddressSanitizer and UndefinedBehaviorSanitizer, with fuzzing.
bash scripts/sanitize.sh
