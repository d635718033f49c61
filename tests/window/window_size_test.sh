#!/usr/bin/env bash
# A --scale too large for the display opens the largest window of the picture's shape that fits
# the display's usable area; a scale that fits gives its own size.
# Usage: window_size_test.sh PURNAKKA DATA_DAT
set -euo pipefail
purnakka="$(realpath "$1")" data="$(realpath "$2")"
VIRTUAL_SCREEN=800x600x24
. "$(dirname "$0")/../support/virtual-display.sh"

cp "$data" "$work/Data.dat"
cd "$work"
failures=0
# Options, then the window size they must give on the 800 x 600 screen.
while read -r expected options; do
  # shellcheck disable=SC2086
  "$purnakka" $options >"$work/game.log" 2>&1 &
  game=$!
  window=$(timeout 10 xdotool search --sync --name "^Purnakka$" | head -n 1 || true)
  size=""
  [ -n "$window" ] && size=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
  kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true
  game=""
  if [ "$size" = "$expected" ]; then
    echo "ok: $options gives $size"
  else
    echo "FAIL: $options gives ${size:-no window}, not $expected"; cat "$work/game.log"
    failures=$((failures + 1))
  fi
done <<'CASES'
800x600 --scale 16
800x500 --scale 16 --no-aspect
640x480 --scale 2
640x400 --scale 2 --no-aspect
CASES
[ "$failures" -eq 0 ]
