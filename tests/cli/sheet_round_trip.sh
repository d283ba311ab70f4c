#!/usr/bin/env bash
# A sheet's key, checked as a class's answers: every answer Kelmora gave is correct.
# usage: sheet_round_trip.sh KELMORA_CALC
set -euo pipefail
calc=$1
key=$(mktemp)
trap 'rm -f "$key"' EXIT
"$calc" --sheet --key --seed 7 --count 30 --samples 5:17 --points 2:6 --angle-decimals 2 \
  --ask-error --format tsv > "$key"
summary=$("$calc" --check "$key" --format json 2>&1 >/dev/null)
[ "$summary" = "kelmora-calc: 30 of 30 answers correct" ] || { echo "got: $summary"; exit 1; }
"$calc" --sheet --key --seed 7 --count 30 --arithmetic chop:3 --ask-error --format tsv > "$key"
summary=$("$calc" --check "$key" 2>&1 >/dev/null)
[ "$summary" = "kelmora-calc: 30 of 30 answers correct" ] || { echo "got: $summary (chop:3)"; exit 1; }
echo "both keys check as 30 of 30 correct"
