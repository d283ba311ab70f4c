#!/usr/bin/env bash
# Builds the browser edition into build-web/ (the core as WebAssembly, the page folder site/ and
# the single self-contained kelmora.html) and serves site/ on http://127.0.0.1:8000/.
# --build only builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Debian's emcc runs acorn from /usr/share/nodejs, which Node finds only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELMORA_GUI=OFF \
  -DKELMORA_BENCHMARKS=OFF -DBUILD_TESTING=ON >/dev/null
cmake --build build-web
echo "built build-web/kelmora.html (one file, works from disk) and build-web/site/"
[ "${1:-}" = "--build" ] && exit 0
port=${KELMORA_WEB_PORT:-8000}
echo "serving http://127.0.0.1:$port/ (Ctrl+C stops)"
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
