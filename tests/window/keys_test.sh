#!/usr/bin/env bash
# The window's keys go through the one key table: the keypad with NumLock off acts as the
# arrows and the keys printed beside them (Home, PgUp, End, PgDn, Ins, Del), Shift and a digit
# give the Finnish layout's characters on any layout, and F12 keeps the picture in the player's
# pictures folder (else the working directory) and says where, the whole path, in the title and
# on stdout.
# Usage: keys_test.sh PURNAKKA DATA_DAT
set -euo pipefail
purnakka="$1" data="$2"
. "$(dirname "$0")/../support/virtual-display.sh"

mkdir -p "$work/home/Pictures" "$work/run"
cp "$data" "$work/run/Data.dat"
cd "$work/run"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
  "$purnakka" --record "$work/keys.txt" >"$work/game.log" 2>&1 &
game=$!
window=$(timeout 10 xdotool search --sync --name "^Purnakka$" | head -n 1)
[ -n "$window" ] || { echo "FAIL: no window appeared"; cat "$work/game.log"; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || true
press() { xdotool key --delay 60 "$@"; sleep 0.4; }
sleep 0.5
press Escape Escape   # the banner and the story: the title screen
press KP_Left KP_Up KP_Right KP_Down shift+2 shift+4
press KP_Home KP_Prior KP_End KP_Next KP_Insert KP_Delete
press F12
title=$(timeout 5 xdotool search --sync --name "picture saved" getwindowname || true)
press Escape
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || { echo "FAIL: the run ended with $status"; cat "$work/game.log"; exit 1; }

fail() { echo "FAIL: $1"; echo "--- recorded"; cat "$work/keys.txt"; echo "--- log"; cat "$work/game.log"; exit 1; }
keys=$(grep -o 'key .*' "$work/keys.txt" | tr '\n' ' ')
case "$keys" in
  *"key left key up key right key down key \" key code:207 key ext:71 key ext:73 key ext:79 key ext:81 key ext:82 key ext:83 key escape"*) ;;
  *) fail "the keypad and Shift digits gave: $keys" ;;
esac
[ -s "$work/home/Pictures/purnakka-0001.png" ] || fail "F12 left no picture in ~/Pictures"
grep -q "picture saved as $work/home/Pictures/purnakka-0001.png" "$work/game.log" || fail "F12 said nothing on stdout"
case "$title" in
  *"picture saved as"*) ;;
  *) fail "the window title did not say where the picture went ($title)" ;;
esac
echo "ok: keypad, Shift digits and F12 ($title)"

# With no pictures folder the picture goes to the working directory, and its whole path is said.
rm -rf "$work/home/Pictures"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" "$purnakka" >"$work/game.log" 2>&1 &
game=$!
window=$(timeout 10 xdotool search --sync --name "^Purnakka$" | head -n 1)
[ -n "$window" ] || fail "no window appeared"
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.5
press F12
title=$(timeout 5 xdotool search --sync --name "picture saved" getwindowname || true)
press Escape Escape Escape
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
wait "$game" || fail "the run ended with $?"
game=""
[ -s "$work/run/purnakka-0001.png" ] || fail "F12 left no picture in the working directory"
grep -q "picture saved as $work/run/purnakka-0001.png" "$work/game.log" ||
  fail "F12 did not say the picture's whole path on stdout"
[ "$title" = "Purnakka - picture saved as $work/run/purnakka-0001.png" ] ||
  fail "the window title did not say the picture's whole path ($title)"
echo "ok: with no pictures folder F12 says the whole path ($title)"
