#!/usr/bin/env bash
# kelmora-calc --check over a class of 10,000 answers that all differ (each a sheet key's
# estimate moved by 0.0137: no common slip gives it, so that every single slip and the pairs are
# tried), on two cores as the machine kind has them: wall time (best of RUNS, default 3) and
# peak memory.
# usage: class_bench.sh [KELMORA_CALC] [RUNS]
set -euo pipefail
calc=${1:-build/cli/kelmora-calc}
runs=${2:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$calc" --sheet --key --seed 11 --count 10000 --samples 5:17 --points 2:16 --angle-decimals 1 \
  --ask-error --format tsv |
  awk -F'\t' -v OFS='\t' 'NR == 1 { print; next } $6 != "" { $6 = sprintf("%.4f", $6 + 0.0137); print }' \
    >"$work/class.tsv"
echo "$(($(wc -l <"$work/class.tsv") - 1)) answers that differ, best of $runs on two cores:"
cores=""
if command -v taskset >/dev/null && [ "$(nproc)" -ge 2 ]; then cores="taskset -c 0,1"; fi
best="" peak=""
for ((i = 0; i < runs; ++i)); do
  $cores /usr/bin/time -f "%e %M" -o "$work/time" "$calc" --check "$work/class.tsv" --format tsv \
    >/dev/null 2>"$work/summary"
  read -r seconds kib <"$work/time"
  if [ -z "$best" ] || awk "BEGIN { exit !($seconds < $best) }"; then best=$seconds; fi
  peak=$kib
done
printf '  %s s  %s KiB peak (%s)\n' "$best" "$peak" "$(tail -n1 "$work/summary")"
