#!/usr/bin/env bash
# A game played with a virtual game controller in the real window (gamepad_driver): the pad
# skips the opening, starts the game, aims, fires, picks a weapon, pauses and goes on, is pulled
# out while it holds the stick and plugged in again, gives up and quits. What reached the game
# is checked in the recording, and the recording replays headless to the same frames, trace and
# Data.dat: the pad's presses went through the key buffer like typed keys.
# Usage: gamepad_test.sh GAMEPAD_DRIVER PURNAKKA DATA_DAT
set -euo pipefail
driver="$1" purnakka="$2" data="$3"
. "$(dirname "$0")/../support/virtual-display.sh"
fail() { echo "FAIL: $1"; echo "--- recorded"; cat "$work/game.txt"; echo "--- log"; cat "$work/window.log"; exit 1; }

mkdir "$work/window" "$work/headless"
cp "$data" "$work/window/Data.dat"
cp "$data" "$work/headless/Data.dat"
status=0
timeout 90 "$driver" "$work/window/Data.dat" "$work/game.txt" "$work/window.hashes" \
  "$work/window.trace" >"$work/window.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the window run ended with status $status"

# The keys and the frames they came at; the repeats of the held stick (as many as the time it
# was held gives) folded into its first press.
keys=$(awk '$2 == "key" { if ($3 == held) next; held = ($3 == "left" || $3 == "right") ? $3 : ""
                          printf "%s %s, ", $1, $3 }' "$work/game.txt")
expected="4 escape, 14 escape, 34 space, 54 space, 69 left, 94 up, 99 space, 114 1, \
119 p, 119 enter, 119 p, 119 enter, 124 space, 129 right, 164 escape, 234 escape, "
[ "$keys" = "$expected" ] || fail "the pad gave: $keys"
grep -q '^game .* fired=2 ' "$work/window.trace" || fail "the game did not count two shots: $(cat "$work/window.trace")"
# Start paused and went on: both came at frame 119 though the pad waited 30 polls in between,
# so no frame was shown meanwhile.
# Pulled out while holding the stick: the repeats stop with it; plugged in again it plays on.
unplugged=$(sed -n 's/^unplugged at frame //p' "$work/window.log")
replugged=$(sed -n '2s/^plugged at frame //p' <(grep '^plugged' "$work/window.log"))
[ -n "$unplugged" ] && [ -n "$replugged" ] || fail "the pad was not pulled out and plugged in again"
late=$(awk -v from="$unplugged" -v to="$replugged" '$2 == "key" && $1 > from && $1 <= to' "$work/game.txt")
[ -z "$late" ] || fail "keys came from a pad that was pulled out: $late"

cd "$work/headless"
"$purnakka" --headless --input "$work/game.txt" --frame-hashes "$work/headless.hashes" \
  --trace "$work/headless.trace" >"$work/headless.log" 2>&1 || fail "the replay: $(cat "$work/headless.log")"
cut -d' ' -f1,2 "$work/window.hashes" >"$work/window.frames"
cut -d' ' -f1,2 "$work/headless.hashes" >"$work/headless.frames"
cmp -s "$work/window.frames" "$work/headless.frames" || fail "the replay's frames differ"
cmp -s "$work/window.trace" "$work/headless.trace" || fail "the replay's trace differs"
cmp -s "$work/window/Data.dat" "$work/headless/Data.dat" || fail "the replay's Data.dat differs"
echo "ok: $(wc -l <"$work/window.frames") frames played with the pad replay headless; $(grep '^game ' "$work/window.trace")"
