#!/usr/bin/env bash
# Builds the game and starts it in a window, with the record kept in the user's data directory.
# Usage: tools/play.sh [OPTION]...   (options as in purnakka --help)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/tools/install-deps.sh" play
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release -DPURNAKKA_TESTS=OFF \
  -DPURNAKKA_WARNINGS_AS_ERRORS=OFF >/dev/null
cmake --build "$top/build" -j "$(nproc)" --target purnakka >/dev/null
data="${XDG_DATA_HOME:-$HOME/.local/share}/purnakka"
mkdir -p "$data"
[ -f "$data/Data.dat" ] || cp "$top/data/Data.dat" "$data/Data.dat"
cd "$data"
exec "$top/build/purnakka" "$@"
