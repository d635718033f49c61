#!/usr/bin/env bash
# A game played in the real window under a virtual X server, with keys sent by xdotool and
# recorded with --record, then played back headless: the same frames, trace and Data.dat. The
# window losing the focus in play pauses the game as P does, and the P is recorded like a key.
# Usage: record_replay_test.sh PURNAKKA DATA_DAT
set -euo pipefail
purnakka="$1" data="$2"
. "$(dirname "$0")/../support/virtual-display.sh"

mkdir "$work/window" "$work/headless"
cp "$data" "$work/window/Data.dat"
cp "$data" "$work/headless/Data.dat"
keep="${KEEP_RECORDING:-}"
cd "$work/window"
"$purnakka" --record "$work/game.txt" --frame-hashes "$work/window.hashes" \
  --trace "$work/window.trace" >"$work/window.log" 2>&1 &
game=$!
window=$(timeout 10 xdotool search --sync --name "^Purnakka$" | head -n 1)
[ -n "$window" ] || { echo "FAIL: no window appeared"; cat "$work/window.log"; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool mousemove --window "$window" 100 100
press() { xdotool key --delay 60 "$@"; sleep 0.4; }
sleep 0.5
press Escape          # the maker's banner
press Escape          # the story
press 3               # difficulty 3 on the title screen
press space           # play
press space           # past the level intro
press Left Left space Up space Right Right Right space Down Down space 2 space P
press p               # the pause ends
take_the_focus_away "$window"   # the game pauses by itself
press p               # and goes on
press Up Up space Escape   # harakiri
sleep 3               # the gun falls, the game is counted
press Escape          # the title screen: the program ends
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || { echo "FAIL: the window run ended with $status"; cat "$work/window.log"; exit 1; }
[ -n "$keep" ] && cp "$work/game.txt" "$keep"
grep -q "^game " "$work/window.trace" || { echo "FAIL: no game was played"; cat "$work/game.txt"; exit 1; }
# P (a capital), p, then the pause of the lost focus and the p that ended it.
pauses=$(grep -c ' key p$' "$work/game.txt" || true)
[ "$pauses" -eq 3 ] || { echo "FAIL: $pauses pauses with p recorded, not 3"; cat "$work/game.txt"; exit 1; }

cd "$work/headless"
"$purnakka" --headless --input "$work/game.txt" --frame-hashes "$work/headless.hashes" \
  --trace "$work/headless.trace" >"$work/headless.log" 2>&1 || { echo "FAIL: replay"; cat "$work/headless.log"; exit 1; }
echo "window: $(wc -l <"$work/window.hashes") frames; $(grep '^game ' "$work/window.trace")"
cut -d' ' -f1,2 "$work/window.hashes" >"$work/window.frames"
cut -d' ' -f1,2 "$work/headless.hashes" >"$work/headless.frames"
cmp -s "$work/window.frames" "$work/headless.frames" || { echo "FAIL: the frames differ"; diff "$work/window.frames" "$work/headless.frames" | head; exit 1; }
cmp -s "$work/window.trace" "$work/headless.trace" || { echo "FAIL: the traces differ"; diff "$work/window.trace" "$work/headless.trace"; exit 1; }
cmp -s "$work/window/Data.dat" "$work/headless/Data.dat" || { echo "FAIL: Data.dat differs"; exit 1; }
echo "ok: the replay showed the same $(wc -l <"$work/headless.frames") frames, trace and Data.dat"
