#!/usr/bin/env bash
# kelmora-calc in pipes, which the table of cases cannot set up: with SIGPIPE ignored (as a
# service manager may start it) a closed pipe is a write error that stops the run, and a table
# read from a pipe is read to its end, so that the command writing it finishes too.
# usage: pipes.sh KELMORA_CALC
set -uo pipefail
calc=$1
fail() { echo "pipes.sh: $*" >&2; exit 1; }

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
(trap '' PIPE; seq 1000000 | "$calc" 2>"$errors" | head -1 >/dev/null; exit "${PIPESTATUS[1]}")
status=$?
[ "$status" -eq 3 ] || fail "SIGPIPE ignored: exit status $status, expected 3"
grep -qx 'kelmora-calc: write error: Broken pipe' "$errors" ||
  fail "SIGPIPE ignored: standard error was: $(head -c 300 "$errors")"

seq 0 20 400000 | awk '{ print $1 "\t0.5" }' | "$calc" --table - 30 >/dev/null
status=$?
[ "$status" -eq 0 ] || fail "a long table through a pipe: exit status $status (the writer's 141: not read to the end)"
echo "pipes.sh: both hold"
