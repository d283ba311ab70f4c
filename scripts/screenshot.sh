#!/usr/bin/env bash
# Refreshes docs/screenshot.png (the window after a calculation at 30 degrees, drawn headless),
# docs/screenshot-plot.png (the same with the plot open) and docs/screenshot-working.png (with
# the working open).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target kelmora_screenshot
mkdir -p docs
QT_QPA_PLATFORM=offscreen ./build/tools/kelmora_screenshot docs/screenshot.png \
  docs/screenshot-plot.png docs/screenshot-working.png
echo "wrote docs/screenshot.png, docs/screenshot-plot.png and docs/screenshot-working.png"
