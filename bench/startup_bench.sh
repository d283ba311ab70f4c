#!/usr/bin/env bash
# Start-up time and peak memory of the program against a bare Qt window with as many widgets,
# each from process start to its window painted once. The two run alternately, so that drift
# of the machine touches both alike; medians of N runs each (default 40).
# usage: startup_bench.sh PROBE_BINARY [RUNS]
set -euo pipefail
probe=$1
runs=${2:-40}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
stats=$(mktemp)
trap 'rm -f "$stats"' EXIT
declare -A times rss
run_once() { # variant: appends "hundredths-of-ms" and peak KiB
  local start end
  start=$(date +%s%N)
  /usr/bin/time -o "$stats" -f "%M" "$probe" "$1" >/dev/null 2>&1
  end=$(date +%s%N)
  times[$1]+="$(((end - start) / 10000)) "
  rss[$1]+="$(tail -n1 "$stats") "
}
median() { tr ' ' '\n' | grep . | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
for _ in $(seq "$runs"); do
  run_once kelmora
  run_once bare
done
kt=$(median <<<"${times[kelmora]}"); bt=$(median <<<"${times[bare]}")
km=$(median <<<"${rss[kelmora]}"); bm=$(median <<<"${rss[bare]}")
awk -v kt="$kt" -v bt="$bt" -v km="$km" -v bm="$bm" 'BEGIN {
  printf "kelmora: %.2f ms, peak %d KiB\n", kt / 100, km
  printf "bare:    %.2f ms, peak %d KiB\n", bt / 100, bm
  printf "ratio: time %.2f, memory %.2f\n", kt / bt, km / bm
}'
