# Sourced by the scripts that run the real window: a scratch directory `$work` and a virtual X
# server of its own, both gone when the script ends (with the game, if `$game` holds its pid).
# The game's settings file is looked for in the scratch directory, never in the user's, and the
# game shows no dialogs there (PURNAKKA_DIALOGS=no): nobody would close one, and a run without a
# terminal would wait in it. A test of the dialogs unsets it and starts the game as the desktop
# does.
# VIRTUAL_SCREEN sets the server's screen (default 1280x1024x24).
# -noreset: the server would reset when its last client goes, and a window test that starts in
# that moment finds no X server ("x11 not available").
work="$(mktemp -d)"
cleanup() {
  [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${VIRTUAL_SCREEN:-1280x1024x24}" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
export XDG_CONFIG_HOME="$work/config" PURNAKKA_DIALOGS=no

# Another window takes the focus from the window WINDOW for a second, as a player's other program
# would, and gives it back.
take_the_focus_away() {
  local other id
  xmessage -name elsewhere -title elsewhere "elsewhere" >/dev/null 2>&1 &
  other=$!
  id=$(timeout 10 xdotool search --sync --name "^elsewhere$" | head -n 1 || true)
  [ -n "$id" ] && xdotool windowfocus --sync "$id" 2>/dev/null
  sleep 1
  kill "$other" 2>/dev/null || true
  wait "$other" 2>/dev/null || true
  xdotool windowfocus --sync "$1" 2>/dev/null || true
}
