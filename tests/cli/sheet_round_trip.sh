#!/usr/bin/env bash
# A sheet's key, checked as a class's answers: every answer Kelmora gave is correct, estimate and
# error, at every angle range (far outside the rows too, where the values reach the exponent
# form) and under every kind of rule, with the decimals asked or as written, in each form.
# usage: sheet_round_trip.sh KELMORA_CALC
set -euo pipefail
calc=$1
key=$(mktemp)
trap 'rm -f "$key"' EXIT
check() { # what the key is made with, then the summary expected
  local expected=$1
  shift
  "$calc" --sheet --key --seed 7 --count 60 --samples 5:17 "$@" --ask-error --format tsv >"$key"
  local summary
  summary=$("$calc" --check "$key" --format json 2>&1 >/dev/null)
  [ "$summary" = "kelmora-calc: $expected answers correct" ] || {
    echo "got: $summary with $*"
    exit 1
  }
}
for rule in exact chop:3 round:15 decimals:5 decimals-chop:2; do
  check "60 of 60" --points 2:6 --angle-decimals 2 --arithmetic "$rule"
  check "60 of 60" --points 2:16 --angles -100000:100000 --angle-decimals 1 --arithmetic "$rule"
done
check "60 of 60" --points 2:6 --decimals 4
# A sheet that asks Newton's or Neville's form: its key in that form, its form column read back.
for form in newton neville; do
  for rule in exact round:4 chop:3 decimals:5; do
    check "60 of 60" --points 2:8 --angle-decimals 1 --arithmetic "$rule" --form "$form"
  done
done
echo "every key checks as 60 of 60 correct"
