#!/usr/bin/env bash
# Builds the game for the browser with Debian's emscripten: the site (index.html, page.js and its
# modules, page.css, purnakka.js and .wasm, the manifest, icons and service worker, site.json, and
# a .gz and .br copy beside each file) into OUTDIR (default build-web/site), and beside it
# build-web/purnakka_node.js, the same program for node (headless runs on the real files).
# Usage: tools/build-web.sh [OUTDIR]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$top/build-web/site}"
build="$top/build-web"

"$top/tools/install-deps.sh" --packages emscripten node-acorn cmake make g++ zlib1g-dev libpng-dev \
  console-setup-linux brotli

# Debian's emscripten finds acorn through NODE_PATH. emcmake would set a node option that
# today's node refuses, so the toolchain file is named directly.
export NODE_PATH=/usr/share/nodejs
toolchain="$(dirname "$(readlink -f "$(command -v emcc)")")/cmake/Modules/Platform/Emscripten.cmake"
[ -f "$toolchain" ] || toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
configure() {
  cmake -S "$top" -B "$1" -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" "${@:2}" >/dev/null
}
configure "$build"
cmake --build "$build" -j "${PURNAKKA_JOBS:-4}" --target purnakka_site purnakka_node purnakka_web_tests
if [ "$(readlink -f "$out")" != "$(readlink -f "$build/site")" ]; then
  mkdir -p "$out"
  cp -p "$build"/site/* "$out"/
fi
echo "The site is in $out"
