#!/usr/bin/env bash
# Drives the shipped program on a real X server of its own: types an angle, clicks
# "Calculate", reads the results through the clipboard, makes a cell fail and dismisses the
# error box, pastes a block into the grid from the X clipboard and calculates over it, then
# closes the window and expects the program to end.
# usage: end_to_end.sh KELMORA_BINARY CLOSE_WINDOW_BINARY
set -euo pipefail
app=$1
close_window=$2
source "$(dirname "$0")/../x_session.sh"
start_xvfb

"$app" 2>"$work/app.log" &
app_pid=$!
pids+=("$app_pid")
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Kelmora$' | head -n1) ||
  fail "the window did not appear"
xdotool windowfocus --sync "$window"
sleep 0.3

# Positions inside the window's client area.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.2; }
read_field() { # x y: select the field's text and copy it
  click "$1" "$2"
  xdotool key ctrl+a ctrl+c
  sleep 0.2
  xclip -o -selection clipboard
}
calculate() { click 133 112; sleep 0.3; }

xdotool type --delay 50 "30"
calculate
expected="0.502095|0.500000|0.2095 %|24"
for _ in $(seq 10); do # a loaded machine may be slow to repaint and to answer the clipboard
  results="$(read_field 340 82)|$(read_field 340 114)|$(read_field 340 146)|$(read_field 160 146)"
  [ "$results" = "$expected" ] && break
  sleep 0.5
done
echo "results at 30 degrees: $results"
[ "$results" = "$expected" ] || fail "unexpected results: $results"

# A cell that is not a number: the error box with the program's title, then the window goes on.
click 260 240                        # the ordinate of row 2
xdotool key BackSpace; xdotool type "abc"; xdotool key Return
calculate
# xdotool matches names without regard to case, so the box is the other window of that name.
other_window() { xdotool search --onlyvisible --name '^kelmora$' | grep -vx "$window" | head -n1; }
box=""
for _ in $(seq 100); do box=$(other_window) && [ -n "$box" ] && break; sleep 0.1; done
[ -n "$box" ] || fail "no error box appeared"
[ "$(xdotool getwindowname "$box")" = "kelmora" ] || fail "the box is not captioned with the title"
xdotool windowfocus --sync "$box"
xdotool key Return
for _ in $(seq 50); do [ -z "$(other_window)" ] && break; sleep 0.1; done
[ -z "$(other_window)" ] || fail "the error box did not close on Return"
xdotool windowfocus --sync "$window" # no window manager hands the focus back
after=$(read_field 340 82)
[ "$after" = "0.502095" ] || fail "the result changed after the error: $after"

# A block from the X clipboard, as a spreadsheet puts it there: five rows of a straight line
# pasted at row 1's abscissa (the bad cell is overwritten), then a calculation at 15.
click 194 214
printf '0\t0\n10\t10\n20\t20\n30\t30\n40\t40\n' | xclip -selection clipboard -i
xdotool key ctrl+v
click 136 82
xdotool key ctrl+a
xdotool type --delay 50 "15"
calculate
for _ in $(seq 10); do
  pasted=$(read_field 340 82)
  [ "$pasted" = "15.000000" ] && break
  sleep 0.5
done
echo "estimate at 15 over the pasted block: $pasted"
[ "$pasted" = "15.000000" ] || fail "the pasted block was not calculated: $pasted"

"$close_window" "$window"
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then fail "the program did not end when its window closed"; fi
wait "$app_pid" || fail "the program ended with status $?"
app_pid=""
echo "end-to-end: 1 passed, 0 failed"
