#!/usr/bin/env bash
# Builds the Debian package into build-package/, installs it with its dependencies and checks
# that the installed program starts (headless). Needs root for the install.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DKELMORA_BENCHMARKS=OFF
cmake --build build-package
(cd build-package && cpack -G DEB)
deb=$(ls build-package/kelmora_*.deb | head -n1)
echo "built $deb"
dpkg-deb --info "$deb" | sed -n '/Depends/p'
apt-get install -y -q "./$deb"
desktop-file-validate /usr/share/applications/io.github.kelmora.Kelmora.desktop
# The installed program must start and keep running until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 /usr/bin/kelmora || status=$?
[ "$status" -eq 124 ] || { echo "the installed program exited early ($status)"; exit 1; }
echo "installed program started and ran until stopped"
