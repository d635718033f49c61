#!/usr/bin/env bash
# The real SDL2 window under a virtual X server: frames are shown, the window carries the game's
# icon and the class that its desktop entry names (so that docks group it), and closing the
# window ends the program with status 0, leaving the record file as it was.
# Usage: window_test.sh PURNAKKA CLOSE_WINDOW DATA_DAT
set -euo pipefail
purnakka="$1" close_window="$2" data="$3"
. "$(dirname "$0")/../../tools/virtual-display.sh"

cp "$data" "$work/Data.dat"
cd "$work"
"$purnakka" --frame-hashes "$work/frames" >"$work/game.log" 2>&1 &
game=$!
# 30 frames come in well under 3 seconds; a loaded machine may take longer to start the program.
frames=0
for _ in $(seq 100); do
  frames=$(wc -l <"$work/frames" 2>/dev/null || echo 0)
  [ "$frames" -ge 30 ] && break
  sleep 0.1
done
echo "frames shown: $frames"
if [ "$frames" -lt 30 ]; then
  echo "FAIL: the window showed too few frames in 10 seconds"; cat "$work/game.log"; exit 1
fi
# The window and its properties, asked again while the X server has not answered yet.
window=""
for _ in $(seq 50); do
  window=$(xdotool search --name "^Purnakka$" | head -n 1)
  [ -n "$window" ] && xprop -id "$window" _NET_WM_ICON >/dev/null 2>&1 && break
  sleep 0.1
done
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "\([^"]*\)", "\([^"]*\)"/\2/p')
entry=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")"/../../desktop/*.desktop)
if [ -z "$class" ] || [ "$class" != "$entry" ]; then
  echo "FAIL: the window's class is \"$class\", the desktop entry's StartupWMClass \"$entry\""; exit 1
fi
# Read whole before it is searched: grep -q leaving at the first line would cut xprop's second
# write short, and pipefail take that for a missing icon.
icon="$(xprop -id "$window" _NET_WM_ICON)"
grep -q "Icon (64 x 64)" <<<"$icon" || { echo "FAIL: the window has no icon"; exit 1; }
"$close_window" Purnakka
status=0
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then echo "FAIL: the program did not end when its window closed"; exit 1; fi
wait "$game" || status=$?
game=""
if [ "$status" -ne 0 ]; then echo "FAIL: exit status $status"; cat "$work/game.log"; exit 1; fi
cmp -s "$data" "$work/Data.dat" || { echo "FAIL: closing the window changed Data.dat"; exit 1; }
echo "ok: the window closed with status 0"
