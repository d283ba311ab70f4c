#!/usr/bin/env bash
# Start-up time and peak memory of the program against a bare Qt window with as many widgets,
# each from process start to its window painted once. The two run alternately, so that drift
# of the machine touches both alike; medians of N runs each (default 40). Measured headless
# (offscreen) and on an X server (a private Xvfb, through xcb) unless PLATFORMS says otherwise.
# usage: [PLATFORMS="offscreen xcb"] startup_bench.sh PROBE_BINARY [RUNS]
set -euo pipefail
probe=$1
runs=${2:-40}
platforms=${PLATFORMS:-offscreen xcb}
work=$(mktemp -d)
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT

median() { tr ' ' '\n' | grep . | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

measure() { # platform: prints the medians and the ratios
  declare -A times rss
  run_once() { # variant: appends "hundredths-of-ms" and peak KiB
    local start end
    start=$(date +%s%N)
    /usr/bin/time -o "$work/stats" -f "%M" "$probe" "$1" >/dev/null 2>&1
    end=$(date +%s%N)
    times[$1]+="$(((end - start) / 10000)) "
    rss[$1]+="$(tail -n1 "$work/stats") "
  }
  run_once kelmora # warm the caches: the first run of each pays for the disk
  run_once bare
  times=() rss=()
  for _ in $(seq "$runs"); do
    run_once kelmora
    run_once bare
  done
  local kt bt km bm
  kt=$(median <<<"${times[kelmora]}"); bt=$(median <<<"${times[bare]}")
  km=$(median <<<"${rss[kelmora]}"); bm=$(median <<<"${rss[bare]}")
  awk -v p="$1" -v kt="$kt" -v bt="$bt" -v km="$km" -v bm="$bm" 'BEGIN {
    printf "%s:\n", p
    printf "  kelmora: %.2f ms, peak %d KiB\n", kt / 100, km
    printf "  bare:    %.2f ms, peak %d KiB\n", bt / 100, bm
    printf "  ratio: time %.3f, memory %.3f\n", kt / bt, km / bm
  }'
}

for platform in $platforms; do
  if [ "$platform" = xcb ]; then
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work"
  fi
  QT_QPA_PLATFORM=$platform measure "$platform"
done
