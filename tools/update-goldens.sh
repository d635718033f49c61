#!/usr/bin/env bash
# Remakes the golden files of the recorded games in tests/data/ from the built program.
#   tools/update-goldens.sh [--build DIR]
#       replays every tests/data/NAME.txt that has a NAME.trace beside it, from the shipped
#       Data.dat, and rewrites NAME.trace, NAME.Data.dat and NAME.frames (each frame's number and
#       picture hash) with what the replay left
#   tools/update-goldens.sh [--build DIR] --record NAME SEED
#       lets the autopilot play one game of SEED and keeps it as tests/data/NAME.txt, with its
#       trace, Data.dat and frames
# A recording is never remade: a recorded game must play the same in every later version, so a
# golden that changes on replay means the game's behaviour changed. Look at `git diff tests/data`
# and keep the change only when it mends a fault.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$top/build"
if [ "${1:-}" = --build ]; then
  build="$(cd "$2" && pwd)"
  shift 2
fi
program="$build/purnakka"
[ -x "$program" ] || { echo "update-goldens: no $program; build first" >&2; exit 2; }
data="$top/tests/data"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# Plays in a fresh directory holding the shipped record; leaves trace.txt and Data.dat there.
play() {
  rm -rf "$scratch/run" && mkdir "$scratch/run"
  cp "$top/data/Data.dat" "$scratch/run/Data.dat"
  (cd "$scratch/run" && "$program" --headless --trace trace.txt --frame-hashes hashes.txt "$@")
}

keep() {
  cp "$scratch/run/trace.txt" "$data/$1.trace"
  cp "$scratch/run/Data.dat" "$data/$1.Data.dat"
  cut -d' ' -f1,2 "$scratch/run/hashes.txt" >"$data/$1.frames"
  echo "update-goldens: $1.trace, $1.Data.dat and $1.frames"
}

if [ "${1:-}" = --record ]; then
  [ $# -eq 3 ] || { echo "usage: $0 [--build DIR] --record NAME SEED" >&2; exit 2; }
  name="$2"
  play --seed "$3" --autoplay-games 1 --record "$scratch/recording.txt"
  cp "$scratch/recording.txt" "$data/$name.txt"
  echo "update-goldens: $name.txt"
  # The goldens are those of the replay, as the tests make them.
  play --input "$data/$name.txt"
  keep "$name"
  exit 0
fi

for trace in "$data"/*.trace; do
  name="$(basename "$trace" .trace)"
  play --input "$data/$name.txt"
  keep "$name"
done
git -C "$top" status --short -- tests/data
