#!/usr/bin/env bash
# Checks the rules that hold the source together: SDL appears only in the SDL backend's sources,
# every folder includes only the layers below it, the formatting is clang-format's, and the whole
# build (tests, tools, benchmarks) compiles without a warning.
#   tools/check-source.sh            all checks
#   tools/check-source.sh --graph    print the include graph between folders and stop
# PURNAKKA_CHECK_BUILD=0 leaves out the warning-free build (tools/test.sh's own build is one).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
failures=0
fail() {
  echo "check-source: $*" >&2
  failures=$((failures + 1))
}

# The unit of a source file: its folder (each backend's own folder is a unit of its own).
unit_of() {
  case "$1" in
    graphics/art/*) echo graphics ;;
    *) dirname "$1" ;;
  esac
}

# What each unit may include, bottom to top, as the layer table of docs/developing.md draws it;
# a unit always includes its own files.
below_game="machine host_input files outputs platform"
declare -A allowed=(
  [machine]=""
  [host_input]="machine"
  [files]="machine host_input"
  [outputs]="machine host_input files"
  [platform]="machine host_input files outputs"
  [backends]="$below_game"
  [backends/headless]="$below_game backends"
  [backends/sdl]="$below_game backends"
  [backends/web]="$below_game backends"
  [backends/libretro]="$below_game backends"
  [game]="$below_game"
  [graphics]="$below_game game"
  [combat]="$below_game game graphics"
  [arena]="$below_game game graphics"
  [frontend]="$below_game game graphics"
  [scenes]="$below_game game graphics combat"
  [driver]="$below_game game graphics combat arena frontend scenes"
  [options]="$below_game backends game graphics"
  [app]="$below_game backends backends/headless backends/sdl backends/web backends/libretro game graphics combat arena frontend scenes driver options"
  [atlas_sheet]="$below_game backends backends/headless game graphics combat arena frontend scenes"
  [libretro]="$below_game backends backends/headless backends/libretro game graphics combat arena frontend scenes driver options app"
)

# Single includes that cross the layers, each with its reason.
declare -A excepted=(
  # The context keeps the painter's index of the atlas, worked out once when the pictures load.
  ["game/game.h graphics/opaque_runs.h"]=1
)

# The sources in the work tree: tracked ones and new ones not yet added (but not ignored ones).
sources() {
  git ls-files --cached --others --exclude-standard -- "$@" | sort -u | while read -r f; do
    [ -e "$f" ] && echo "$f"
  done
}

game_sources() {
  sources '*.cpp' '*.h' '*.inc' | grep -Ev '^(tests|benchmarks|tools)/'
}

# "unit included-unit" for every include of a game source.
include_pairs() {
  game_sources | while read -r file; do
    from="$(unit_of "$file")"
    sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file" | while read -r included; do
      [ -e "$included" ] || continue  # generated at build time
      echo "$from $(unit_of "$included") $file $included"
    done
  done
}

if [ "${1:-}" = --graph ]; then
  include_pairs | awk '$1 != $2 { print $1 " -> " $2 }' | sort | uniq -c | sort -k2
  exit 0
fi

echo "== SDL only in backends/sdl/*.cpp (and the window tests' programs)"
# Its headers and its names in code; text in quotes (an environment setting for a test) is not SDL.
# The window tests' own programs may work SDL too (its virtual game controllers, for one).
while read -r hit; do
  fail "SDL outside the SDL backend's sources: $hit"
done < <(sources '*.cpp' '*.h' '*.inc' | grep -v -e '^backends/sdl/[^/]*\.cpp$' -e '^tests/window/[^/]*\.cpp$' |
  xargs awk '/^#include *<SDL/ { print FILENAME ":" FNR ": " $0; next }
             { line = $0; gsub(/"([^"\\]|\\.)*"/, "", line) }
             line ~ /(^|[^A-Za-z0-9_])SDLK?_[A-Za-z]/ { print FILENAME ":" FNR ": " $0 }')

echo "== no platform #if in the game and the machine: one file per platform instead"
# What differs between Linux, Windows and the browser is NAME_posix.cpp, NAME_windows.cpp and
# NAME_web.cpp beside one header, chosen by CMake.
while read -r hit; do
  fail "a platform #if (give each platform its own file): $hit"
done < <(sources '*.cpp' '*.h' | grep -E '^(machine|host_input|files|outputs|platform|game|graphics|combat|arena|frontend|scenes|driver)/' |
  xargs grep -nE '^#\s*(if|ifdef|ifndef|elif).*(_WIN32|_WIN64|__MINGW|__linux|__unix|__APPLE__|__EMSCRIPTEN__)' || true)

echo "== every folder includes only the layers below it"
while read -r from to file included; do
  [ "$from" = "$to" ] && continue
  [ -n "${excepted[$file $included]+set}" ] && continue
  [ -n "${allowed[$from]+set}" ] || {
    fail "$file: the folder $from has no place among the layers (see docs/developing.md)"
    continue
  }
  case " ${allowed[$from]} " in
    *" $to "*) ;;
    *) fail "$file includes $included: $from may not include $to" ;;
  esac
done < <(include_pairs)

echo "== clang-format"
if ! sources '*.cpp' '*.h' | xargs clang-format --dry-run --Werror 2>/tmp/check-source-format.$$; then
  head -20 /tmp/check-source-format.$$ >&2
  fail "clang-format would change the files above (run clang-format -i on them)"
fi
rm -f /tmp/check-source-format.$$

if [ "${PURNAKKA_CHECK_BUILD:-1}" != 0 ]; then
  echo "== the build without a warning"
  cmake -S "$top" -B "$top/build-werror" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPURNAKKA_WARNINGS_AS_ERRORS=ON -DPURNAKKA_BENCHMARKS=ON >/dev/null
  cmake --build "$top/build-werror" -j "${PURNAKKA_CHECK_JOBS:-$(nproc)}" >/dev/null || fail "the build has warnings"
fi

if [ "$failures" -gt 0 ]; then
  echo "check-source: $failures fault(s)" >&2
  exit 1
fi
echo "check-source: all clean"
