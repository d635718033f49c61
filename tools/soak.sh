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

failures=0
total=0
check() {  # name, directory
  local name="$1" dir="$2" status=0
  total=$((total + 1))
  # The record left behind must be whole: the next run reads it at start-up.
  (cd "$dir" && "$purnakka" --headless --seed 1 --frames 900 >/dev/null 2>"$dir/reread.log") || status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL: $name left a Data.dat that cannot be read"; cat "$dir/reread.log"; failures=$((failures + 1))
  fi
}

for i in $(seq 1 "$runs"); do
  for kind in autopilot storm; do
    dir="$work/$kind-$i"
    mkdir -p "$dir"
    cp "$top/data/Data.dat" "$dir/Data.dat"
    if [ "$kind" = autopilot ]; then
      args=(--autoplay --seed "$i")
      [ $((i % 4)) -eq 0 ] && args=(--autoplay-password "  halkoa  " --seed "$i")
    else
      storm "$i" "$frames" >"$dir/storm.txt"
      args=(--input "$dir/storm.txt" --seed "$i")
    fi
    status=0
    (cd "$dir" && "$purnakka" --headless --frames "$frames" "${args[@]}" \
        --trace trace.txt >/dev/null 2>errors.log) || status=$?
    if [ "$status" -ne 0 ]; then
      echo "FAIL: $kind run $i ended with status $status"; tail -n 20 "$dir/errors.log"
      failures=$((failures + 1)); total=$((total + 1)); continue
    fi
    check "$kind run $i" "$dir"
  done
done
games=$(cat "$work"/*/trace.txt | grep -c '^game ' || true)
echo "soak: $total runs of up to $frames frames, $games games finished, $failures failures"
[ "$failures" -eq 0 ]
