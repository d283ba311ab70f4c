#!/usr/bin/env bash
# The browser edition's checks: the page's types and formatting, then the page in Debian's
# Chromium, Firefox ESR and WebKitGTK (the scenarios shared with the desktop, accessibility,
# narrow screens, the single file from disk and the hosted folder).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh --build
cd web
npm ci --no-audit --no-fund --loglevel=error
npx tsc -p jsconfig.json
npx prettier --check ../webpage tests assemble.mjs
node --test tests/
