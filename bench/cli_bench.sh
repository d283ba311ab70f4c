#!/usr/bin/env bash
# kelmora-calc over a million angles from standard input (0 to 360 in steps of 0.00036), in
# each output format, with and without the working: wall time (best of RUNS, default 3) and
# peak memory. The output goes to /dev/null; only the reading, computing and writing count.
# usage: cli_bench.sh [KELMORA_CALC] [RUNS]
set -euo pipefail
calc=${1:-build/cli/kelmora-calc}
runs=${2:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk 'BEGIN { for (i = 0; i < 1000000; ++i) printf "%.5f\n", i * 0.00036 }' >"$work/angles"
echo "1,000,000 angles, $(wc -c <"$work/angles") bytes, best of $runs:"

measure() { # label, then kelmora-calc's options
  local label=$1 best="" peak="" seconds kib
  shift
  for ((i = 0; i < runs; ++i)); do
    /usr/bin/time -f "%e %M" -o "$work/time" "$calc" "$@" <"$work/angles" >/dev/null
    read -r seconds kib <"$work/time"
    if [ -z "$best" ] || awk "BEGIN { exit !($seconds < $best) }"; then best=$seconds; fi
    peak=$kib
  done
  printf '  %-26s %6s s  %6s KiB peak\n' "$label" "$best" "$peak"
}

measure "text" --format text
measure "tsv" --format tsv
measure "json" --format json
measure "text, 17 rows, 16 points" --samples 17 --points 16
measure "json --working" --format json --working
