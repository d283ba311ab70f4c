#!/usr/bin/env bash
# Runs a Windows console program under wine64 in a private prefix (made on first use, which
# takes about ten seconds), without wine's debug chatter.
set -euo pipefail
export WINEPREFIX="${KELMORA_WINEPREFIX:-${TMPDIR:-/tmp}/kelmora-wine-$(id -u)}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
exec /usr/lib/wine/wine64 "$@"
