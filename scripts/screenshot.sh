#!/usr/bin/env bash
# Refreshes docs/screenshot.png (the window after a calculation at 30 degrees, drawn headless)
# and docs/screenshot-plot.png (the same with the plot open).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target kelmora_screenshot
mkdir -p docs
QT_QPA_PLATFORM=offscreen ./build/tools/kelmora_screenshot docs/screenshot.png \
  docs/screenshot-plot.png
echo "wrote docs/screenshot.png and docs/screenshot-plot.png"
