#!/usr/bin/env bash
# Reads the shipped program with a real screen-reader client: a private D-Bus session with the
# accessibility bus, the program on an Xvfb of its own with accessibility on, and
# read_window.py (pyatspi, on Debian's own python3) reading and driving it.
# usage: screen_reader.sh KELMORA_BINARY
set -euo pipefail
app=$1
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${KELMORA_A11Y_SESSION:-}" ]; then
  export KELMORA_A11Y_SESSION=1
  exec dbus-run-session -- bash "$0" "$@"
fi

source "$here/../x_session.sh"
start_xvfb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$work/atspi.log" &
pids+=($!)
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done

"$app" >"$work/app.log" 2>&1 &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kelmora$' | head -n1) ||
  fail "the window did not appear"
timeout 90 /usr/bin/python3 "$here/read_window.py" "$window" || fail "the screen reader's view"
