#!/usr/bin/env bash
# The settings file as a player meets it in the real window: the first window run writes it
# with the defaults; the player's own file sets the window and moves keys (checked in the keys
# the game recorded), a bad line is told with the file and its number; a resized window and
# Alt+Enter are written back when the game ends, the player's comments and unknown lines kept,
# and the next start opens the window as it was left.
# Usage: settings_test.sh PURNAKKA DATA_DAT
set -euo pipefail
purnakka="$(realpath "$1")" data="$(realpath "$2")"
. "$(dirname "$0")/../support/virtual-display.sh"
conf="$XDG_CONFIG_HOME/purnakka/purnakka.conf"
cp "$data" "$work/Data.dat"
cd "$work"
fail() { echo "FAIL: $1"; cat "$work/game.log"; exit 1; }

# Starts the game with the options; sets $window.
start() {
  "$purnakka" "$@" >"$work/game.log" 2>&1 &
  game=$!
  window=$(timeout 10 xdotool search --sync --name "^Purnakka$" | head -n 1 || true)
  [ -n "$window" ] || fail "no window appeared"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep 0.5
}
press() { xdotool key --delay 60 "$@"; sleep 0.4; }
finish() {
  for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  local status=0
  wait "$game" || status=$?
  game=""
  [ "$status" -eq 0 ] || fail "the run ended with status $status"
}
size() { xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}'; }

# The first window run writes every setting at its default.
start
press Escape Escape Escape
finish
grep -qx 'scale = 3' "$conf" && grep -qx 'key.fire = space' "$conf" ||
  fail "the first run did not write the defaults: $(cat "$conf" 2>/dev/null)"

# The player's file: a smaller window, q gives up (and skips, and quits), Ctrl fires too, the
# game plays on behind another window, and a line in error. --config names it, as a recording
# uses none by itself.
cat >"$conf" <<'EOF'
# mine
scale = 2
fulscreen = yes
key.give_up = q
key.fire = space, lctrl
pause_when_away = no
my.own = kept
EOF
cp "$conf" "$work/before.conf"
start --config "$conf" --record "$work/keys.txt"
[ "$(size)" = 640x480 ] || fail "the window is $(size), not the file's 640x480"
press q q Escape 1   # the banner, the story; Esc gives nothing now; difficulty 1
press Control_L Control_L    # play, past the level intro
take_the_focus_away "$window" # no pause
press q                       # give up
sleep 3                       # the gun falls, the game is counted
press q                       # the title screen: the program ends
finish
grep -q "purnakka.conf:3: unknown setting \"fulscreen\"; the line is ignored" "$work/game.log" ||
  fail "the bad line was not told with its file and number"
keys=$(grep -o 'key .*' "$work/keys.txt" | tr '\n' ' ')
[ "$keys" = "key escape key escape key 1 key space key space key escape key escape " ] ||
  fail "the bound keys gave: $keys"
cmp -s "$conf" "$work/before.conf" || fail "a run that changed nothing wrote the file"

# Resized and switched to full screen in play: both remembered, the rest of the file kept.
start
xdotool windowsize "$window" 800 600
sleep 0.5
press alt+Return
press q q q
finish
expected="$(sed 's/^/    /' "$work/before.conf")
    fullscreen = yes
    window_size = 800x600"
got="$(sed 's/^/    /' "$conf")"
[ "$got" = "$expected" ] || fail "the file after play:
$got
not
$expected"

# The next start opens it as it was left: 800 x 600, in full screen, which Alt+Enter leaves
# (so the file then says no). A virtual server with no window manager shows full screen as the
# window's own size.
start
opened="$(size)"
press alt+Return
press q q q
finish
[ "$opened" = 800x600 ] || fail "the window opened at $opened, not at the 800x600 it was left at"
grep -qx 'fullscreen = no' "$conf" || fail "it did not open in full screen, or leaving it was not remembered"
echo "ok: the settings file is written, read, told of its bad line and remembers the window"
