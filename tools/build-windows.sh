#!/usr/bin/env bash
# Builds the game for 64-bit Windows on Debian with mingw-w64, and writes
# build-windows/purnakka-VERSION-windows-x86_64.zip: purnakka.exe and its console starter
# purnakka.com, SDL2.dll, the shipped record, a README for Windows players and the licences of
# everything inside.
# SDL2, zlib and libpng are cross-built once from Debian's own source packages (fetched with
# apt-get source through a sources list and lists of this folder's own; the machine's apt setup
# is left alone) into build-windows/deps; PURNAKKA_WINDOWS_REFRESH=1 fetches and builds them
# again. Two runs on one commit give the same zip, byte for byte.
# Usage: tools/build-windows.sh [--libraries]   (--libraries: the libraries alone, as the test
#        command builds them beside its other work)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
out="$top/build-windows"
jobs="${PURNAKKA_JOBS:-$(nproc)}"
target=x86_64-w64-mingw32

"$top/tools/install-deps.sh" --packages g++-mingw-w64-x86-64-posix wine wine64 zip dpkg-dev cmake \
  make g++ zlib1g-dev console-setup-linux googletest

deps="$out/deps"
toolchain="$top/cmake/mingw-w64.cmake"
# What the cached libraries were built with: a change of recipe or compiler builds them anew.
recipe="recipe 1; $($target-gcc-posix --version | head -1)"

# Debian's source packages, from the archives this machine's own apt lists name (the main
# archive only: the security archive serves no sources).
fetch_sources() {
  local apt="$out/apt"
  rm -rf "$apt" "$out/sources"
  mkdir -p "$apt/lists/partial" "$apt/cache" "$apt/parts" "$out/sources"
  {
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      awk 'BEGIN { RS = ""; FS = "\n" }
        { types = ""; uris = ""; suites = ""; parts = ""; key = ""
          for (i = 1; i <= NF; i++) {
            n = index($i, ":"); field = substr($i, 1, n - 1); value = substr($i, n + 1)
            sub(/^[ \t]+/, "", value)
            if (field == "Types") types = value; else if (field == "URIs") uris = value
            else if (field == "Suites") suites = value; else if (field == "Components") parts = value
            else if (field == "Signed-By") key = value
          }
          if (types !~ /(^| )deb( |$)/ || uris == "") next
          options = key == "" ? "" : "[signed-by=" key "] "
          split(uris, u, " "); n = split(suites, s, " ")
          for (j = 1; j <= n; j++) if (s[j] !~ /-security$/) print "deb-src " options u[1] " " s[j] " " parts
        }' "$f"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -f "$f" ] || continue
      awk '$1 == "deb" && $0 !~ /-security/ { $1 = "deb-src"; print }' "$f"
    done
  } | sort -u >"$apt/sources.list"
  [ -s "$apt/sources.list" ] || { echo "build-windows: no Debian archive in the apt setup" >&2; exit 1; }
  local options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/parts"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o APT::Sandbox::User=root)
  apt-get "${options[@]}" update -qq
  (cd "$out/sources" && apt-get "${options[@]}" source -qq libsdl2 zlib libpng1.6 >/dev/null)
}

# Each library's source folder (the unpacked package), by its name's start.
source_of() { find "$out/sources" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | head -1; }

build_deps() {
  local zlib png sdl
  zlib="$(source_of zlib)"
  png="$(source_of libpng1.6)"
  sdl="$(source_of libsdl2)"
  rm -rf "$deps" "$out/deps-build"
  mkdir -p "$deps/lib" "$deps/include" "$out/deps-build/zlib"
  # zlib: its static library only (Debian's source has no Windows resource for the DLL).
  local objects=()
  for name in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
    inftrees trees uncompr zutil; do
    $target-gcc-posix -O2 -ffile-prefix-map="$zlib"=. -c "$zlib/$name.c" \
      -o "$out/deps-build/zlib/$name.o" &
    objects+=("$out/deps-build/zlib/$name.o")
  done
  wait
  $target-ar rcD "$deps/lib/libz.a" "${objects[@]}"
  cp "$zlib/zlib.h" "$zlib/zconf.h" "$deps/include/"
  # libpng, static.
  cmake -S "$png" -B "$out/deps-build/libpng" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DPURNAKKA_WINDOWS_PREFIX="$deps" -DCMAKE_INSTALL_PREFIX="$deps" -DCMAKE_BUILD_TYPE=Release \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_LIBRARY="$deps/lib/libz.a" -DZLIB_INCLUDE_DIR="$deps/include" \
    -DCMAKE_C_FLAGS="-ffile-prefix-map=$png=." >/dev/null
  cmake --build "$out/deps-build/libpng" -j "$jobs" >/dev/null
  cmake --install "$out/deps-build/libpng" >/dev/null
  # SDL2 as a DLL, without a time stamp or the build's folders inside.
  cmake -S "$sdl" -B "$out/deps-build/sdl2" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DPURNAKKA_WINDOWS_PREFIX="$deps" -DCMAKE_INSTALL_PREFIX="$deps" -DCMAKE_BUILD_TYPE=Release \
    -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF \
    -DCMAKE_C_FLAGS="-ffile-prefix-map=$sdl=." \
    -DCMAKE_SHARED_LINKER_FLAGS="-Wl,--no-insert-timestamp -s" >/dev/null
  cmake --build "$out/deps-build/sdl2" -j "$jobs" >/dev/null
  cmake --install "$out/deps-build/sdl2" >/dev/null
  # The licences that go into the zip.
  mkdir -p "$deps/licences"
  cp "$sdl/LICENSE.txt" "$deps/licences/SDL2.txt"
  cp "$sdl/debian/copyright" "$deps/licences/SDL2-copyright.txt"
  cp "$zlib/LICENSE" "$deps/licences/zlib.txt"
  cp "$png/LICENSE" "$deps/licences/libpng.txt"
  for f in "$zlib" "$png" "$sdl"; do basename "$f"; done >"$deps/versions"
  echo "$recipe" >"$deps/stamp"
}

started=$SECONDS
if [ "${PURNAKKA_WINDOWS_REFRESH:-0}" = 1 ] || [ ! -f "$deps/stamp" ] ||
  [ "$(cat "$deps/stamp")" != "$recipe" ]; then
  echo "== SDL2, zlib and libpng from Debian's sources"
  fetch_sources
  build_deps
  echo "   built in $((SECONDS - started)) s: $(tr '\n' ' ' <"$deps/versions")"
fi
[ "${1:-}" = --libraries ] && exit 0

echo "== the game for Windows"
game="$out/game"
# A configured folder keeps its first toolchain file: one that names another (an older place of
# it) starts afresh.
if [ -f "$game/CMakeCache.txt" ] && [ "$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=//p' \
  "$game/CMakeCache.txt")" != "$toolchain" ]; then
  rm -rf "$game"
fi
cmake -S "$top" -B "$game" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DPURNAKKA_WINDOWS_PREFIX="$deps" \
  -DCMAKE_BUILD_TYPE=Release -DPURNAKKA_WARNINGS_AS_ERRORS=ON -DCMAKE_EXE_LINKER_FLAGS=-s \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$top/tests/support/wine-run.sh" >/dev/null
cmake --build "$game" -j "$jobs"

echo "== the zip"
export TZ=UTC
version="$(sed -n 's/^project(purnakka VERSION \([^ ]*\) .*/\1/p' "$top/CMakeLists.txt")"
name="purnakka-$version-windows-x86_64"
stage="$out/zip/$name"
rm -rf "$out/zip"
mkdir -p "$stage/licences"
# Stripped by the linker: strip itself would stamp the time into the file.
cp "$game/purnakka.exe" "$game/purnakka.com" "$stage/"
cp "$deps/bin/SDL2.dll" "$stage/"
cp "$top/data/Data.dat" "$stage/"
sed 's/$/\r/' "$top/docs/windows-readme.txt" >"$stage/README.txt"
cp "$deps/licences/"* "$stage/licences/"
sed 's/$/\r/' "$top/LICENSE" >"$stage/licences/purnakka.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licences/mingw-w64-runtime.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/gcc-runtime.txt"
cp /usr/share/common-licenses/GPL-3 "$stage/licences/GPL-3.txt"
{
  cat /usr/share/doc/console-setup-linux/copyright
  echo
  zcat /usr/share/doc/console-setup-linux/copyright.fonts.gz
} >"$stage/licences/console-font.txt"
# Fixed times and modes and a fixed order: the same commit gives the same zip.
stamp="$(git -C "$top" log -1 --format=%cd --date=format:%Y%m%d%H%M.%S 2>/dev/null || echo 202612241200)"
find "$out/zip" -exec touch -h -t "$stamp" {} +
find "$out/zip" -type d -exec chmod 755 {} +
find "$out/zip" -type f -exec chmod 644 {} +
chmod 755 "$stage/purnakka.exe" "$stage/purnakka.com" "$stage/SDL2.dll"
rm -f "$out/$name.zip"
(cd "$out/zip" && find "$name" | LC_ALL=C sort | zip -q -X -9 "$out/$name.zip" -@)
echo "The zip is $out/$name.zip ($(du -k "$out/$name.zip" | cut -f1) KiB), built in $((SECONDS - started)) s"
