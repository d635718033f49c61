#!/usr/bin/env bash
# A window run's fatal error shows in a dialog as well as on standard error (started from the
# desktop's menu, nobody reads standard error), and closing the dialog ends the run with the
# error's status: a refused option before the window opens, and a missing record once it has.
# Run from a terminal, where the player reads standard error, it waits in no dialog.
# Usage: dialog_test.sh PURNAKKA
set -euo pipefail
purnakka="$1"
. "$(dirname "$0")/../../tools/virtual-display.sh"

fail() { echo "FAIL: $1"; [ -f "$work/game.log" ] && cat "$work/game.log"; exit 1; }

# The window titled exactly TITLE, within 15 seconds (xwininfo: xdotool's search by name does
# not read the title of SDL's dialogs); empty when none came.
window_titled() {
  local id=""
  for _ in $(seq 150); do
    id=$(window_titled_now "$1")
    [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}

window_titled_now() {
  xwininfo -root -tree | grep -F "\"$1\": " | awk '{print $1; exit}'
}

# Closes the dialog titled "Purnakka: error" with Enter and waits for the program; sets $status.
close_the_dialog() {
  local dialog
  dialog=$(window_titled "Purnakka: error")
  [ -n "$dialog" ] || fail "no dialog came"
  xdotool windowfocus "$dialog"
  xdotool key Return
  status=0
  wait "$game" || status=$?
  game=""
}

mkdir -p "$work/run"
cd "$work/run"
"$purnakka" --no-such-option >"$work/game.log" 2>&1 &
game=$!
close_the_dialog
[ "$status" -eq 2 ] || fail "a refused option ended with $status"
grep -q "unknown option" "$work/game.log" || fail "standard error did not say it"
echo "ok: a refused option is shown in a dialog"

status=0
timeout 20 script -qec "'$purnakka' --no-such-option" /dev/null >"$work/game.log" 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "a refused option in a terminal ended with $status"
[ -z "$(window_titled_now "Purnakka: error")" ] || fail "a terminal run showed a dialog"
echo "ok: in a terminal the refused option is said there alone"

# The record is read after the opening story: the banner and the story are skipped with Escape.
"$purnakka" --data "$work/run/nowhere.dat" >"$work/game.log" 2>&1 &
game=$!
window=$(timeout 10 xdotool search --sync --name "^Purnakka$" | head -n 1)
[ -n "$window" ] || fail "no window appeared"
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.5
xdotool key --delay 300 Escape Escape
close_the_dialog
[ "$status" -eq 1 ] || fail "the missing record ended the run with $status"
grep -q "File not found: no record file $work/run/nowhere.dat" "$work/game.log" ||
  fail "standard error did not name the file"
echo "ok: a missing record is shown in a dialog, and the run ends with 1"
