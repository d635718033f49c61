#!/usr/bin/env bash
# The browser build's program under node replays the recorded whole game exactly as the native
# program does: every frame's hash, the trace and the record it leaves.
# Usage: node_replay_test.sh PURNAKKA_NODE_JS NATIVE_PURNAKKA SOURCEDIR
set -euo pipefail
web="$(readlink -f "$1")"
native="$(readlink -f "$2")"
source="$(readlink -f "$3")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
for run in native web; do
  mkdir "$scratch/$run"
  cp "$source/data/Data.dat" "$scratch/$run/"
done
game=(--headless --input "$source/tests/data/autopilot-game.txt" --frame-hashes - --trace trace.txt)
(cd "$scratch/native" && "$native" "${game[@]}" >hashes.txt)
(cd "$scratch/web" && node "$web" "${game[@]}" >hashes.txt)
for file in hashes.txt trace.txt Data.dat; do
  if ! cmp "$scratch/native/$file" "$scratch/web/$file"; then
    diff "$scratch/native/$file" "$scratch/web/$file" | head -5
    echo "FAIL: the browser build's $file differs from the native one" >&2
    exit 1
  fi
done
cmp -s "$scratch/web/trace.txt" "$source/tests/data/autopilot-game.trace" ||
  { echo "FAIL: the trace is not the recorded one" >&2; exit 1; }
echo "ok: $(wc -l <"$scratch/web/hashes.txt") frames, the trace and Data.dat as native"
