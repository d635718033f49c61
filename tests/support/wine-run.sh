#!/usr/bin/env bash
# Runs a Windows program under wine (64-bit), quietly, in the Windows build's own wine folder
# (build-windows/wine, made on first use; WINEPREFIX names another): the emulator of the cross
# build and of its tests.
# Usage: tests/support/wine-run.sh PROGRAM.exe [ARGUMENT]...
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
export WINEPREFIX="${WINEPREFIX:-$top/build-windows/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
# No .NET or browser engine to install into a fresh wine folder.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  # One setup at a time, however many programs start at once.
  flock "$WINEPREFIX/.setup" sh -c '[ -f "$WINEPREFIX/system.reg" ] || /usr/lib/wine/wine64 wineboot --init' >/dev/null 2>&1
fi
exec /usr/lib/wine/wine64 "$@"
