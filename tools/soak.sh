#!/usr/bin/env bash
# Soak: whole programs headless, many seeds, played by the autopilot and by random key storms
# (every key the game knows, at random frames, Esc, P and typed lines included). Every run must
# end by itself with status 0 and leave a Data.dat that the next run can read.
# Usage: tools/soak.sh PURNAKKA [RUNS] [FRAMES]   (best with a sanitizer build)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
purnakka="$(realpath "$1")"
runs="${2:-40}"
frames="${3:-30000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A storm: a key on about a third of the frames, a typed line now and then.
storm() {
  awk -v seed="$1" -v frames="$2" 'BEGIN {
    srand(seed)
    split("space enter escape backspace tab left right up down 0 1 2 3 4 ! \" # code:207 P p a z 9 ä ö ext:59", keys, " ")
    n = length(keys)
    print "purnakka-input 1"
    for (f = 0; f < frames; f++) {
      if (rand() < 0.3) {
        k = keys[int(rand() * n) + 1]
        if (k == "escape" && rand() < 0.9) k = "space"  # rarer, or the title screen ends it soon
        print f " key " k
      }
      if (rand() < 0.002) print f " line " (rand() < 0.5 ? "  halkoa  " : "a,b \"c\" ä")
    }
  }'
}

# One run and the read of the record it left; what went wrong goes to its folder's verdict, so
# that runs side by side (PURNAKKA_SOAK_JOBS at a time, the processors by default) report in
# their order.
soak_one() {
  local i="$1" kind="$2" dir="$work/$2-$1" status=0 args
  mkdir -p "$dir"
  echo "FAIL: $kind run $i stopped short" >"$dir/verdict"
  cp "$top/data/Data.dat" "$dir/Data.dat"
  if [ "$kind" = autopilot ]; then
    args=(--autoplay --seed "$i")
    [ $((i % 4)) -eq 0 ] && args=(--autoplay-password "  halkoa  " --seed "$i")
  else
    storm "$i" "$frames" >"$dir/storm.txt"
    args=(--input "$dir/storm.txt" --seed "$i")
  fi
  (cd "$dir" && "$purnakka" --headless --frames "$frames" "${args[@]}" \
      --trace trace.txt >/dev/null 2>errors.log) || status=$?
  if [ "$status" -ne 0 ]; then
    { echo "FAIL: $kind run $i ended with status $status"; tail -n 20 "$dir/errors.log"; } >"$dir/verdict"
    return
  fi
  # The record left behind must be whole: the next run reads it at start-up.
  (cd "$dir" && "$purnakka" --headless --seed 1 --frames 900 >/dev/null 2>"$dir/reread.log") || status=$?
  if [ "$status" -ne 0 ]; then
    { echo "FAIL: $kind run $i left a Data.dat that cannot be read"; cat "$dir/reread.log"; } >"$dir/verdict"
    return
  fi
  rm "$dir/verdict"
}

jobs="${PURNAKKA_SOAK_JOBS:-$(nproc)}"
running=0
for i in $(seq 1 "$runs"); do
  for kind in autopilot storm; do
    if [ "$running" -ge "$jobs" ]; then
      wait -n || true
      running=$((running - 1))
    fi
    soak_one "$i" "$kind" &
    running=$((running + 1))
  done
done
wait
failures=0
total=0
for i in $(seq 1 "$runs"); do
  for kind in autopilot storm; do
    total=$((total + 1))
    [ -f "$work/$kind-$i/verdict" ] || continue
    cat "$work/$kind-$i/verdict"
    failures=$((failures + 1))
  done
done
games=$(cat "$work"/*/trace.txt 2>/dev/null | grep -c '^game ' || true)
echo "soak: $total runs of up to $frames frames, $games games finished, $failures failures"
[ "$failures" -eq 0 ]
