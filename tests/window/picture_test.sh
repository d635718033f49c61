#!/usr/bin/env bash
# What the window shows is the game's page. The recorded game plays in the real window (which
# draws only the rows that changed since the frame before) up to a frame where the picture
# stands still, paused in play or at the name prompt; the picture read back from the X server
# is then the native --screenshot of that frame, in the window's first size and after it is
# resized (every row drawn again), at whole scales and between black bars. The window's frames
# are the native ones up to there.
# Usage: picture_test.sh PURNAKKA WINDOW_PICTURE DATA_DAT RECORDING
set -euo pipefail
purnakka="$(realpath "$1")" reader="$(realpath "$2")" data="$(realpath "$3")" recording="$4"
. "$(dirname "$0")/../../tools/virtual-display.sh"

# Compares the window with the picture until they agree, for ten seconds at most: the window
# draws a new size when the X server has told it of the size.
shows() {  # shows PICTURE WHAT
  local said
  for _ in $(seq 100); do
    said="$("$reader" Purnakka "$1" 2>&1)" && { echo "ok: $2: $said"; return 0; }
    sleep 0.1
  done
  echo "FAIL: $2: $said"
  return 1
}

failures=0
# Where the picture stands still: paused in play in the first level and at the first boss, and
# at the name prompt after the game, drawn over play (a row once drawn that turns black again).
while read -r stop how; do
  folder="$work/$stop"
  mkdir -p "$folder/native" "$folder/window"
  # The recording's keys before the frame, and there the pause, which a live keyboard never
  # leaves by itself; the prompt waits for its line as long.
  awk -v stop="$stop" -v how="$how" '$1 ~ /^[0-9]+$/ && $1 >= stop { exit } { print }
    END { if (how == "pause") print stop " key P" }' "$recording" >"$folder/game.txt"
  cp "$data" "$folder/native/Data.dat"
  cp "$data" "$folder/window/Data.dat"
  # Headless, the pause ends the run (nothing can end it), the prompt takes an empty line.
  (cd "$folder/native" && "$purnakka" --headless --input ../game.txt --frames $((stop + 1)) \
    --frame-hashes ../native.hashes --screenshot "$stop:../page.png" >/dev/null)

  (cd "$folder/window" && exec "$purnakka" --input ../game.txt --frame-hashes ../window.hashes \
    --speed 10000 --scale 2 --no-aspect >../window.log 2>&1) &
  game=$!
  for _ in $(seq 1200); do
    [ "$(tail -n 1 "$folder/window.hashes" 2>/dev/null | cut -d' ' -f1)" = "$stop" ] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  awk -v stop="$stop" '$1 <= stop { print $1, $2 }' "$folder/native.hashes" >"$folder/native.frames"
  cut -d' ' -f1,2 "$folder/window.hashes" >"$folder/window.frames" 2>/dev/null || true
  if ! cmp -s "$folder/native.frames" "$folder/window.frames"; then
    echo "FAIL: the window's frames up to $stop are not the native ones"
    diff "$folder/native.frames" "$folder/window.frames" | head -5
    cat "$folder/window.log"
    failures=$((failures + 1))
  else
    window=$(xdotool search --name "^Purnakka$" | head -n 1)
    shows "$folder/page.png" "frame $stop, the window as it opened" || failures=$((failures + 1))
    xdotool windowmove "$window" 0 0 windowsize "$window" 960 600
    shows "$folder/page.png" "frame $stop, the window resized" || failures=$((failures + 1))
    xdotool windowsize "$window" 1120 600
    shows "$folder/page.png" "frame $stop, the window resized to bars" || failures=$((failures + 1))
  fi
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=""
done <<'STOPS'
1500 pause
5300 pause
11900 prompt
STOPS
[ "$failures" -eq 0 ]
