#!/usr/bin/env bash
# The Windows build, tested under wine: builds the zip (tools/build-windows.sh), runs the
# cross-built test suite, then unpacks the zip into a folder whose name has a space and
# non-ASCII letters and there
#   - replays every recorded game (tests/data/*.txt, docs/weapons-tour.txt) to the same frame
#     hashes, trace and Data.dat as the Linux build (build/purnakka) and the goldens,
#   - writes --frame-hashes to standard output byte for byte as to a file,
#   - says --version and a refused option as Linux does, and --help in Windows' own words,
#     through purnakka.exe and through its console starter purnakka.com alike,
#   - opens the window on a virtual X display, takes keys (F12, Escape) and quits, keeping the
#     player's record and settings in %APPDATA%\purnakka and the picture in the Pictures
#     folder; started through purnakka.com, the starter waits for the game and ends with its
#     status,
#   - started as a double-click starts it on a damaged record, shows the fatal error in a
#     message box at once, before any window, and ends with status 1 when it is closed.
# Usage: tools/test-windows.sh   (after the Linux build in build/, as tools/test.sh runs it)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
out="$top/build-windows"
native="$top/build/purnakka"
[ -x "$native" ] || { echo "test-windows: no $native; build the Linux program first" >&2; exit 2; }
started=$SECONDS
"$top/tools/build-windows.sh"
"$top/tools/install-deps.sh" --packages xvfb xauth xdotool unzip file

# Wine reads the arguments and the file names in the locale's encoding.
export LC_ALL=C.UTF-8
wine="$top/tests/support/wine-run.sh"
export WINEPREFIX="$out/wine"
tested=$SECONDS

echo "== the test suite under wine"
ctest --test-dir "$out/game" --output-on-failure -j "$(nproc)"

passed=0
failed=0
check() {  # check NAME FILE EXPECTED-FILE
  if cmp -s "$2" "$3"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $1: $2 differs from $3"
  fi
}

. "$top/tests/support/virtual-display.sh"
folder="$work/Pelit ja äänet – Ωμέγα"
mkdir -p "$folder"
zip="$(ls "$out"/purnakka-*-windows-x86_64.zip)"
(cd "$folder" && unzip -q "$zip")
game="$(ls -d "$folder"/purnakka-*)"
for program in purnakka.exe purnakka.com; do
  [ -f "$game/$program" ] || { echo "FAIL: no $program in the zip"; exit 1; }
done

echo "== the zip is the same from build to build"
# What would make two builds differ: a time stamp in the programs, the build's folders in them.
for binary in purnakka.exe purnakka.com SDL2.dll; do
  offset=$(od -A n -t u4 -j 60 -N 4 "$game/$binary" | tr -d ' ')
  stamp=$(od -A n -t u4 -j $((offset + 8)) -N 4 "$game/$binary" | tr -d ' ')
  if [ "$stamp" = 0 ] && ! grep -q -e "$top" -e "$out" "$game/$binary"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: $binary holds a time stamp ($stamp) or a build folder"
  fi
done

echo "== the programs' icon, version and manifest, and what they say in a console"
version="$("$native" --version | head -1 | grep -o '[0-9][0-9.]*$')"
for program in purnakka.exe purnakka.com; do
  resources="$(x86_64-w64-mingw32-windres -i "$game/$program" -O rc 2>/dev/null)"
  for wanted in "RT_GROUP_ICON" "RT_MANIFEST" "VALUE \"FileVersion\", \"$version\"" \
    "VALUE \"OriginalFilename\", \"$program\""; do
    if grep -qF "$wanted" <<<"$resources"; then passed=$((passed + 1)); else
      failed=$((failed + 1))
      echo "FAIL: $program has no $wanted among its resources"
    fi
  done
done
# --version and a refused option say what the Linux program says, byte for byte; --help lists
# the same options, in Windows' words where they name the player's files. The console starter
# says all of it as the program does, with its status.
for program in purnakka.exe purnakka.com; do
  for arguments in --help --version --bogus; do
    status=0
    "$wine" "$game/$program" $arguments >"$work/out.txt" 2>"$work/err.txt" || status=$?
    linux_status=0
    # No display for it: a window run refused without a terminal would wait in a dialog.
    env -u DISPLAY -u WAYLAND_DISPLAY "$native" $arguments >"$work/linux-out.txt" \
      2>"$work/linux-err.txt" || linux_status=$?
    if [ "$arguments" = --help ]; then
      grep -o '^  --[a-z-]*' "$work/out.txt" >"$work/options.txt"
      grep -o '^  --[a-z-]*' "$work/linux-out.txt" >"$work/linux-options.txt"
      check "$program --help's options" "$work/options.txt" "$work/linux-options.txt"
      for wanted in '%APPDATA%\purnakka\purnakka.conf' '%APPDATA%\purnakka\Data.dat' 'README.txt'; do
        if tr -s ' \n' ' ' <"$work/out.txt" | grep -qF "$wanted"; then passed=$((passed + 1)); else
          failed=$((failed + 1))
          echo "FAIL: $program --help does not name $wanted"
        fi
      done
      for unwanted in XDG purnakka.6 'purnakka(6)' menu installed; do
        if grep -qF "$unwanted" "$work/out.txt"; then
          failed=$((failed + 1))
          echo "FAIL: $program --help speaks of $unwanted"
        else passed=$((passed + 1)); fi
      done
    else
      check "$program $arguments on standard output" "$work/out.txt" "$work/linux-out.txt"
    fi
    check "$program $arguments on standard error" "$work/err.txt" "$work/linux-err.txt"
    if [ "$status" != "$linux_status" ]; then
      failed=$((failed + 1))
      echo "FAIL: $program $arguments ended with $status, on Linux with $linux_status"
    fi
  done
done

echo "== the recorded games, from the unpacked zip"
# Each in a fresh folder of its own (non-ASCII too) holding the shipped record.
play() {  # play FOLDER PROGRAM SCRIPT [OPTION]...
  local where="$1" program="$2" script="$3"
  shift 3
  rm -rf "$where" && mkdir -p "$where"
  cp "$top/data/Data.dat" "$where/Ennätys Ω.dat"
  cp "$script" "$where/peli ä.txt"
  (cd "$where" && "$@" "$program" --headless --data "Ennätys Ω.dat" --input "peli ä.txt" \
    --trace "jälki.txt" --frame-hashes "ruudut.txt" >/dev/null)
}
for script in "$top"/tests/data/*.txt "$top/docs/weapons-tour.txt"; do
  name="$(basename "$script" .txt)"
  play "$work/linux" "$native" "$script" env
  play "$work/ajo – $name" "$game/purnakka.exe" "$script" "$wine"
  for file in "Ennätys Ω.dat" jälki.txt ruudut.txt; do
    check "$name" "$work/ajo – $name/$file" "$work/linux/$file"
  done
  if [ -f "$top/tests/data/$name.trace" ]; then
    check "$name" "$work/ajo – $name/jälki.txt" "$top/tests/data/$name.trace"
    check "$name" "$work/ajo – $name/Ennätys Ω.dat" "$top/tests/data/$name.Data.dat"
    cut -d' ' -f1,2 "$work/ajo – $name/ruudut.txt" >"$work/frames"
    check "$name" "$work/frames" "$top/tests/data/$name.frames"
  fi
done
# Standard output takes the same bytes as a file (no CR put before each LF).
cp "$top/data/Data.dat" "$work/Data.dat"
(cd "$work" && "$wine" "$game/purnakka.exe" --headless --seed 3 --frames 300 --frame-hashes - \
  >"$work/stdout-hashes.txt")
cp "$top/data/Data.dat" "$work/Data.dat"
(cd "$work" && "$native" --headless --seed 3 --frames 300 --frame-hashes "$work/linux-hashes.txt")
check "frame hashes on standard output" "$work/stdout-hashes.txt" "$work/linux-hashes.txt"

echo "== the window under wine"
appdata="$("$wine" cmd /c echo %APPDATA% | tr -d '\r')"
record="$("$wine" winepath -u "$appdata\\purnakka\\Data.dat" 2>/dev/null | tr -d '\r')"
settings="$("$wine" winepath -u "$appdata\\purnakka\\purnakka.conf" 2>/dev/null | tr -d '\r')"
rm -f "$record" "$settings"
# As a double-click starts it: in its own folder, with no arguments.
(cd "$game" && exec env -u SDL_VIDEODRIVER "$wine" "$game/purnakka.exe" >"$work/window.log" 2>&1) &
game_pid=$!
window=$(timeout 60 xdotool search --sync --name "^Purnakka$" | head -n 1 || true)
if [ -z "$window" ]; then
  echo "FAIL: no window appeared"
  cat "$work/window.log"
  failed=$((failed + 1))
else
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  press() { xdotool key --delay 80 "$@"; sleep 0.6; }
  sleep 1
  press Escape Escape # the banner and the story: the title screen
  press F12
  press Escape
  status=0
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  wait "$game_pid" || status=$?
  if [ "$status" -eq 0 ]; then passed=$((passed + 1)); else
    failed=$((failed + 1))
    echo "FAIL: the window run ended with $status"
    cat "$work/window.log"
  fi
  picture="$(sed -n 's/^purnakka: picture saved as //p' "$work/window.log" | tr -d '\r')"
  if [ -n "$picture" ] && file "$("$wine" winepath -u "$picture" | tr -d '\r')" | grep -q "PNG image data, 320 x 200"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL: F12 kept no picture in the Pictures folder (${picture:-nothing said})"
    cat "$work/window.log"
  fi
  check "the player's record in %APPDATA%" "$record" "$top/data/Data.dat"
  # The first window run writes the settings, at their defaults, beside the record.
  if grep -q '^scale = 3' "$settings" 2>/dev/null; then passed=$((passed + 1)); else
    failed=$((failed + 1))
    echo "FAIL: no settings in %APPDATA%\\purnakka\\purnakka.conf"
  fi
  check "the shipped record beside the .exe" "$game/Data.dat" "$top/data/Data.dat"
fi
kill "$game_pid" 2>/dev/null || true

echo "== the console starter waits for the game"
# As cmd runs it for a plain `purnakka`: the starter lives as long as the game's window, and
# ends with its status.
(cd "$game" && exec env -u SDL_VIDEODRIVER "$wine" "$game/purnakka.com" --no-config \
  >"$work/console.log" 2>&1) &
game_pid=$!
window=$(timeout 60 xdotool search --sync --name "^Purnakka$" | head -n 1 || true)
if [ -z "$window" ] || ! kill -0 "$game_pid" 2>/dev/null; then
  failed=$((failed + 1))
  echo "FAIL: through purnakka.com no window appeared, or the starter did not wait for it"
  cat "$work/console.log"
else
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  sleep 1
  xdotool key --delay 300 Escape Escape Escape
  status=0
  for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  wait "$game_pid" || status=$?
  if [ "$status" -eq 0 ]; then passed=$((passed + 1)); else
    failed=$((failed + 1))
    echo "FAIL: the game through purnakka.com ended with $status"
    cat "$work/console.log"
  fi
fi
kill "$game_pid" 2>/dev/null || true

echo "== a fatal error in a message box"
# Started as a double-click starts it (no console, no streams), on a damaged record named with
# --data: the record is looked at before the window opens, and a message box says the error
# whole at once; closing the box ends the run with status 1.
printf 'Pepe\r\n' >"$game/Rikki ä.dat"
(cd "$game" && exec env -u SDL_VIDEODRIVER -u PURNAKKA_DIALOGS "$wine" start /wait /unix \
  "$game/purnakka.exe" --data "Rikki ä.dat" >/dev/null 2>&1) &
game_pid=$!
dialog=$(timeout 60 xdotool search --sync --onlyvisible --name "^Purnakka: error$" | head -n 1 || true)
window=$(xdotool search --name "^Purnakka$" | head -n 1 || true)
if [ -n "$dialog" ] && [ -z "$window" ]; then
  passed=$((passed + 1))
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  xdotool key Return
else
  failed=$((failed + 1))
  echo "FAIL: no message box at once for the fatal error (box ${dialog:-none}, window ${window:-none})"
fi
for _ in $(seq 150); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
status=0
if kill -0 "$game_pid" 2>/dev/null; then status=running; else wait "$game_pid" || status=$?; fi
if [ "$status" = 1 ]; then passed=$((passed + 1)); else
  failed=$((failed + 1))
  echo "FAIL: the run of the fatal error ended with $status, not 1"
fi
kill "$game_pid" 2>/dev/null || true
rm -f "$game/Rikki ä.dat"

# Wine's own processes go before the virtual display does.
WINEPREFIX="$WINEPREFIX" /usr/lib/wine/wineserver -k 2>/dev/null || true

echo "test-windows: the suite and the zip in $((SECONDS - tested)) s (with the build $((SECONDS - started)) s)"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
