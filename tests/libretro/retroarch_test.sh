#!/usr/bin/env bash
# The libretro core in Debian's RetroArch, on a virtual display of its own and with a config of
# the test's own (null audio, its own save and system folders): with no content the core plays,
# and its screenshot after N frames is the native program's frame at that moment of the game (on
# the clock the core says it started at); a recorded game given as content shows the native
# frame of that moment, and one played to its end leaves the native program's record.
# Usage: retroarch_test.sh CORE INFO_DIR PROGRAM PAGE_HASH_TOOL SOURCE_DIR
set -euo pipefail
core="$1" info="$2" program="$3" tool="$4" source="$5"
# shellcheck source=../../tools/virtual-display.sh
. "$source/tools/virtual-display.sh"
export HOME="$work/home"
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$work/saves" "$work/system" "$work/states" "$work/shots" "$HOME"
cat >"$work/test.cfg" <<CONFIG
config_save_on_exit = "false"
audio_driver = "null"
video_driver = "gl"
video_vsync = "false"
video_gpu_screenshot = "false"
pause_nonactive = "false"
savefile_directory = "$work/saves"
system_directory = "$work/system"
savestate_directory = "$work/states"
screenshot_directory = "$work/shots"
libretro_info_path = "$info"
load_dummy_on_core_shutdown = "false"
CONFIG
# A whole game needs no picture: as fast as the core goes.
cat >"$work/unseen.cfg" <<CONFIG
video_driver = "null"
input_driver = "null"
CONFIG

# RetroArch runs the core for FRAMES calls at most and keeps its picture, in the log NAME; extra
# arguments (the content) follow. CONFIGS: more of the test's configs, after its own.
retroarch_run() {
  local name="$1" frames="$2"; shift 2
  timeout 120 retroarch -L "$core" "$@" --appendconfig="$work/test.cfg${CONFIGS:-}" --verbose \
    --log-file="$work/$name.log" --max-frames="$frames" --max-frames-ss \
    --max-frames-ss-path="$work/$name.png" >"$work/$name.out" 2>&1 ||
    fail "RetroArch ended with status $? ($name): $(tail -5 "$work/$name.log")"
}

# The native program's frames, headless, from the shipped record: "frame hash time" lines.
native_run() {
  local name="$1"; shift
  mkdir -p "$work/$name"
  cp "$source/data/Data.dat" "$work/$name/Data.dat"
  (cd "$work/$name" && "$program" --headless --frame-hashes frames.txt "$@" >out 2>&1) ||
    fail "the native program ($name): $(cat "$work/$name/out")"
}

# The screenshot after call N is the native frame on view then: the last one whose retrace came
# by N / 60 s (where the two clocks meet, the one before it may still be on view).
same_moment() {
  local name="$1" frames="$2" native="$3" shot expected
  shot="$("$tool" --page-hash "$work/$name.png")" || fail "$name: the screenshot is not the game's picture"
  expected="$(awk -v n="$frames" '$3 * 60 <= n + 1e-3 { before = last; last = $2; meets = ($3 * 60 > n - 1e-3) }
                                   END { print last; if (meets) print before }' "$native")"
  grep -qx "$shot" <<<"$expected" || fail "$name: after $frames frames RetroArch shows $shot, the native program $expected"
  echo "ok: $name: after $frames frames the picture is the native frame $(grep -n "$shot" "$native" | head -1 | cut -d: -f1)"
}

# No content: the player's game, on the clock the core started at.
retroarch_run live 600
clock="$(sed -n 's/.*the clock starts at \([0-9.e+-]*\) s after midnight.*/\1/p' "$work/live.log" | head -1)"
[ -n "$clock" ] || fail "the core did not say when its clock started: $(grep -i purnakka "$work/live.log")"
native_run live --clock "$clock" --frames 400
same_moment live 600 "$work/live/frames.txt"
cmp -s "$source/data/Data.dat" "$work/saves/purnakka/Data.dat" ||
  fail "the shipped record is not in the save folder's purnakka/Data.dat"

# A recorded game as content, in its first level.
retroarch_run content 3003 "$source/tests/data/autopilot-game.txt"
native_run content --input "$source/tests/data/autopilot-game.txt"
same_moment content 3003 "$work/content/frames.txt"

# A recorded game to its end: the core ends with the game (Esc on the title screen), RetroArch
# with it, and the record is the native program's.
rm -rf "$work/saves/purnakka"
CONFIGS="|$work/unseen.cfg" retroarch_run whole 40000 "$source/tests/data/autopilot-game.txt"
grep -q "Environ\]: SHUTDOWN" "$work/whole.log" || fail "the core did not end with the game"
cmp -s "$source/tests/data/autopilot-game.Data.dat" "$work/saves/purnakka/Data.dat" ||
  fail "the recorded game left another record than the native program's"
echo "ok: the recorded game ran to its end in RetroArch and left the native program's record"
