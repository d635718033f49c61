#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need, when they are missing.
# Usage: tools/install-deps.sh [play|test]
#        tools/install-deps.sh --packages NAME...   (those, for the other build scripts)
set -euo pipefail
# retroarch-dev: the libretro interface's header, for the core that the package carries too.
packages=(cmake make g++ pkg-config libsdl2-dev libpng-dev zlib1g-dev console-setup-linux
  retroarch-dev)
if [ "${1:-}" = --packages ]; then
  shift
  packages=("$@")
elif [ "${1:-play}" = test ]; then
  # xfonts-base: the fonts of SDL's dialogs under the virtual X server, as a desktop has them;
  # x11-utils: xwininfo, which finds those dialogs by their titles.
  # retroarch: the libretro core's tests run it on the virtual X server.
  packages+=(retroarch libgtest-dev xvfb xauth xfonts-base x11-utils libx11-dev xdotool clang
    libclang-rt-14-dev desktop-file-utils appstream lintian dpkg-dev file man-db clang-format)
  # The browser build and its tests: emscripten, GoogleTest's sources, Chromium and its driver,
  # Firefox, driven through its own WebDriver BiDi over a websocket, and the sandbox Chromium
  # needs when not run as root (in a container, say).
  packages+=(emscripten node-acorn googletest chromium chromium-driver chromium-sandbox
    python3-selenium brotli firefox-esr python3-websocket)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq -o DPkg::Lock::Timeout=900 --no-install-recommends "${missing[@]}" >/dev/null
