#!/usr/bin/env bash
# The browser edition's checks: the page's types and formatting, then the page in Debian's
# Chromium, Firefox ESR and WebKitGTK (the scenarios shared with the desktop, accessibility,
# narrow screens, the single file from disk and the hosted folder).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh --build
# The module's table with its types, built for this machine, for the check of the page's
# declarations against it; and kelmora-calc, whose printed key the page's tests print.
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
fi
cmake --build build --target kelmora-binding-types kelmora-calc >/dev/null
cd web
npm ci --no-audit --no-fund --loglevel=error
npx tsc -p jsconfig.json
node bindingcheck.mjs ../build/webmodule/kelmora-binding-types ../webpage/kelmora-core.d.ts
npx prettier --check ../webpage tests assemble.mjs bindingcheck.mjs
node --test tests/
