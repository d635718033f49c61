#!/usr/bin/env bash
# Started as the desktop's menu starts it (no terminal: setsid, every stream in a file), a window
# run shows its errors in a dialog as well as on standard error, and closing the dialog ends the
# run with the error's status: a refused option, and a missing record, which is found before the
# window opens, not after the opening story. What the player must know of the start (a settings
# line ignored) shows in one notice, and the game goes on. Run from a terminal, or by a script
# that has one, it never waits in a dialog, whatever its streams are.
# Usage: dialog_test.sh PURNAKKA
set -euo pipefail
purnakka="$(realpath "$1")"
top="$(cd "$(dirname "$0")/../.." && pwd)"
. "$top/tests/support/virtual-display.sh"
# These runs are the desktop's, whose dialogs this test closes.
unset PURNAKKA_DIALOGS

fail() { echo "FAIL: $1"; [ -f "$work/game.log" ] && cat "$work/game.log"; exit 1; }

# As the menu starts the game: in a session of its own, with no terminal.
from_the_menu() {
  setsid "$purnakka" "$@" </dev/null >"$work/game.log" 2>&1 &
  game=$!
}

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

# Closes the dialog titled TITLE with Enter.
close_the_dialog() {
  local dialog
  dialog=$(window_titled "$1")
  [ -n "$dialog" ] || fail "no dialog \"$1\" came"
  xdotool windowfocus "$dialog"
  xdotool key Return
}

# Waits for the program; sets $status.
wait_for_the_game() {
  status=0
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  wait "$game" || status=$?
  game=""
}

mkdir -p "$work/run"
cd "$work/run"
from_the_menu --no-such-option
close_the_dialog "Purnakka: error"
wait_for_the_game
[ "$status" -eq 2 ] || fail "a refused option ended with $status"
grep -q "unknown option" "$work/game.log" || fail "standard error did not say it"
echo "ok: a refused option is shown in a dialog"

# A script run from a shell keeps the shell's terminal, whatever its streams are.
status=0
timeout 20 script -qec "'$purnakka' --no-such-option </dev/null >'$work/out.txt' 2>'$work/err.txt'" \
  /dev/null >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "a refused option in a terminal ended with $status"
[ -z "$(window_titled_now "Purnakka: error")" ] || fail "a run from a terminal showed a dialog"
grep -q "unknown option" "$work/err.txt" || fail "standard error did not say it: $(cat "$work/err.txt")"
echo "ok: from a terminal the refused option is said on standard error alone, streams in files"

# The record is looked at before the window opens: the dialog comes with no window and no story.
from_the_menu --data "$work/run/nowhere.dat"
[ -n "$(window_titled "Purnakka: error")" ] || fail "no dialog for the missing record"
[ -z "$(window_titled_now "Purnakka")" ] || fail "the window opened before the record was looked at"
close_the_dialog "Purnakka: error"
wait_for_the_game
[ "$status" -eq 1 ] || fail "the missing record ended the run with $status"
grep -q "File not found: no record file $work/run/nowhere.dat" "$work/game.log" ||
  fail "standard error did not name the file"
echo "ok: a missing record is shown in a dialog at once, and the run ends with 1"

# A settings line the game cannot use is told in a notice, and the game plays on.
cp "$top/data/Data.dat" "$work/run/Data.dat"
mkdir -p "$XDG_CONFIG_HOME/purnakka"
printf 'scael = 4\n' >"$XDG_CONFIG_HOME/purnakka/purnakka.conf"
from_the_menu
close_the_dialog "Purnakka: notice"
window=$(timeout 10 xdotool search --sync --name "^Purnakka$" | head -n 1 || true)
[ -n "$window" ] || fail "no window after the notice"
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.5
xdotool key --delay 300 Escape Escape Escape
wait_for_the_game
[ "$status" -eq 0 ] || fail "the game ended with $status after the notice"
grep -q "purnakka.conf:1: unknown setting \"scael\"; the line is ignored" "$work/game.log" ||
  fail "standard error did not tell the line"
echo "ok: a settings line ignored is told in a notice, and the game goes on"
