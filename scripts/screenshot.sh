#!/usr/bin/env bash
# Refreshes docs/screenshot.png (the window after a calculation at 30 degrees, drawn headless),
# docs/screenshot-plot.png (the same with the plot open), docs/screenshot-working.png (with the
# working open), docs/screenshot-convergence.png and docs/screenshot-basis.png (at 50 degrees over
# 17 rows with 6 points: the convergence, and the plot with its basis polynomials) and
# docs/screenshot-check.png (the check of an answer with a term that differs) and
# docs/screenshot-report.png (that exercise's printed report).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target kelmora_screenshot
mkdir -p docs
QT_QPA_PLATFORM=offscreen ./build/tools/kelmora_screenshot docs/screenshot.png \
  docs/screenshot-plot.png docs/screenshot-working.png docs/screenshot-convergence.png \
  docs/screenshot-basis.png docs/screenshot-check.png build/report.pdf
# The report's page as a picture for the README, at a screen's resolution.
pdftoppm -png -r 80 -singlefile build/report.pdf docs/screenshot-report
echo "wrote docs/screenshot.png and docs/screenshot-{plot,working,convergence,basis,check}.png"
