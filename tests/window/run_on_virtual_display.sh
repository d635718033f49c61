#!/usr/bin/env bash
# Runs a test program that opens the real window under a virtual X server of its own; the
# virtual game controllers are heard though the window may never get the focus.
# Usage: run_on_virtual_display.sh PROGRAM [ARGUMENT]...
set -euo pipefail
. "$(dirname "$0")/../support/virtual-display.sh"
export SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS=1
"$@"
