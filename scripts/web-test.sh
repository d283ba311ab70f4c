#!/usr/bin/env bash
# The browser edition's checks: the page's types and formatting, then the page in Debian's
# Chromium, Firefox ESR and WebKitGTK (the scenarios shared with the desktop, accessibility,
# narrow screens, the single file from disk and the hosted folder).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh --build
# The page's declarations of the module, written from the module's table built for this
# machine; and kelmora-calc, whose printed key the page's tests print.
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
fi
cmake --build build --target kelmora_core_declarations kelmora-binding-types kelmora-calc >/dev/null
cd pagetools
npm ci --no-audit --no-fund --loglevel=error
npx tsc -p jsconfig.json
npx prettier --check ../page tests assemble.mjs
node --test tests/
