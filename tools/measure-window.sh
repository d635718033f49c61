#!/usr/bin/env bash
# Measures the real window under a virtual X server: presented frames per second, the spread of
# the frame intervals and the processor time used, as a share of one core.
# Usage: tools/measure-window.sh [SECONDS] [--title] [PURNAKKA OPTION]...
# The game starts in a scratch directory with the shipped Data.dat; the first WARMUP seconds
# (default 2: start-up and calibration) are left out of the figures. --title skips the banner and
# the opening story with two Escapes, so that the figures are the title screen's.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
seconds=10
case "${1:-}" in
  [0-9]*) seconds="$1"; shift ;;
esac
purnakka="${PURNAKKA:-$top/build/purnakka}"
. "$top/tests/support/virtual-display.sh"

cp "$top/data/Data.dat" "$work/Data.dat"
cd "$work"
if [ "${1:-}" = --title ]; then
  shift
  printf 'purnakka-input 1\n0 key escape\n1 key escape\n' >"$work/title.txt"
  set -- --input "$work/title.txt" "$@"
fi
"$purnakka" --frame-hashes "$work/frames" "$@" >"$work/game.log" 2>&1 &
game=$!
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
sleep "${WARMUP:-2}"
t0=$(date +%s.%N); c0=$(ticks)
sleep "$seconds"
t1=$(date +%s.%N); c1=$(ticks)
hz=$(getconf CLK_TCK)
awk -v t0="$(awk '{print $3}' "$work/frames" | tail -n 1)" -v span="$seconds" \
    -v cpu="$(echo "$c0 $c1 $hz $t0 $t1" | awk '{printf "%.2f", 100 * ($2 - $1) / $3 / ($5 - $4)}')" '
  { time[NR] = $3 }
  END {
    last = time[NR]; first = last - span; n = 0; sum = 0; sq = 0; lo = 1e9; hi = 0
    for (i = 2; i <= NR; ++i) {
      if (time[i - 1] < first) continue
      d = (time[i] - time[i - 1]) * 1000; n++; sum += d; sq += d * d
      if (d < lo) lo = d; if (d > hi) hi = d
    }
    mean = sum / n; sd = sqrt(sq / n - mean * mean)
    printf "frames per second: %.2f\n", n / (time[NR] - time[NR - n])
    printf "frame interval: mean %.2f ms, standard deviation %.3f ms, min %.2f ms, max %.2f ms\n", mean, sd, lo, hi
    printf "processor time: %s %% of one core\n", cpu
  }' "$work/frames"
