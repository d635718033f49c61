#!/usr/bin/env bash
# Measures the game's speed, pace and latency; its parts are in tools/measure/.
# The figures and the commands that gave them are in docs/performance.md.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
parts="$top/tools/measure"

usage() {
  cat <<'EOF'
Usage: tools/measure.sh SUBCOMMAND [ARGUMENT]...

  window [SECONDS] [--title] [PURNAKKA OPTION]...
      The real window under a virtual X server of its own: presented frames a second, the
      spread of the frame intervals and the processor time, as a share of one core, over
      SECONDS (default 10). The game starts in a scratch folder with the shipped Data.dat;
      --title skips the banner and the opening story with two Escapes, so that the figures are
      the title screen's (WARMUP=40 with --autoplay gets past the story to a level). The frame
      times are those of --frame-hashes: in a window, when each page was given to the X
      server, on the backend's clock.
  page [SECONDS] [--title | --autoplay | --floor [--pads]] [--hidden] [PURNAKKA OPTION]...
      The page in headless Chromium, 1024 x 768, served as tools/serve-web.sh serves it: the
      same figures, the canvas updates a second, and the processor time of the renderer, GPU
      and browser processes, over SECONDS (default 20). --hidden puts a blank tab in front of
      the page first. --floor measures instead what Chromium itself takes for the game's
      picture: a page that only puts FLOOR_ROWS new rows (default 1; 200 the whole picture) on
      a canvas like the page's each frame, at the size the page gives its canvas; --pads has it
      read the game pads each frame too.
  timedemo [--browser chromium|firefox|chromium-no-jspi]... [ROUNDS] [SCRIPT]
      The timedemo of SCRIPT (default tests/data/autopilot-game.txt) natively and in the page,
      in turn, ROUNDS times (default 5): each round the middle of three native runs, then in
      each browser named (default chromium; --browser again for more) a first visit on a fresh
      profile, a later visit in the same browser and a visit after the browser was started
      again; each one's frames a second, the page's over the native one's, and the medians.
  latency [PRESSES] [--window | --page]
      How long a key in play takes from its press to the picture, PRESSES times (default 30):
      the window (default) read back from a virtual X server of its own, or the page's canvas
      in headless Chromium (which shows it with its next frame). Prints each press's time, the
      median, the 95th percentile and the range.

The native program is build/purnakka (NATIVE= another), the site tools/build-web.sh's
(SITE= another). The first WARMUP seconds of window and page (default 2: start-up and
calibration) are left out of the figures.
EOF
}

refuse() {
  echo "tools/measure.sh: $*" >&2
  echo "Try tools/measure.sh --help" >&2
  exit 2
}

native="${NATIVE:-$top/build/purnakka}"
site="${SITE:-$top/build-web/site}"
need_native() {
  [ -x "$native" ] || { echo "No native program $native: build it first" >&2; exit 1; }
}
need_site() {
  [ -f "$site/index.html" ] || { echo "No site in $site: run tools/build-web.sh first" >&2; exit 1; }
}

# A virtual X server and a scratch folder $work, gone when the command ends (with the game, when
# $game holds its pid).
on_virtual_display() {
  "$top/tools/install-deps.sh" --packages xvfb xauth python3-xlib >/dev/null
  # shellcheck source=../tests/support/virtual-display.sh
  . "$top/tests/support/virtual-display.sh"
  cp "$top/data/Data.dat" "$work/Data.dat"
}

# Skips the banner and the opening story, to the title screen.
title_script() {
  printf 'purnakka-input 1\n0 key escape\n1 key escape\n'
}

window() {
  local seconds=10
  case "${1:-}" in
    [0-9]*) seconds="$1"; shift ;;
  esac
  need_native
  on_virtual_display
  if [ "${1:-}" = --title ]; then
    shift
    title_script >"$work/title.txt"
    set -- --input "$work/title.txt" "$@"
  fi
  (cd "$work" && exec "$native" --frame-hashes "$work/frames" "$@" >"$work/game.log" 2>&1) &
  game=$!
  /usr/bin/python3 "$parts/window.py" "$game" "$work/frames" "$seconds" "${WARMUP:-2}"
}

page() {
  local seconds=20 hidden=0 floor="" a address
  local args=()
  case "${1:-}" in
    [0-9]*) seconds="$1"; shift ;;
  esac
  need_site
  work="$(mktemp -d)"
  server=""
  trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
  # A copy of the site with the title script and the floor's page beside the page, as a link's
  # files are.
  cp -r "$site" "$work/site"
  title_script >"$work/site/title.txt"
  cp "$parts/page_floor.html" "$work/site/floor.html"
  for a in "$@"; do
    case "$a" in
      --title) args+=(--input title.txt) ;;
      --hidden) hidden=1 ;;
      --floor) floor="${floor:-floor}" ;;
      --pads) floor=pads ;;
      *) args+=("$a") ;;
    esac
  done
  "$top/tools/serve-web.sh" "$work/site" 0 >"$work/server.log" &
  server=$!
  for _ in $(seq 100); do grep -q ' at ' "$work/server.log" 2>/dev/null && break; sleep 0.1; done
  address="$(sed -n 's/.* at //p' "$work/server.log")"
  /usr/bin/python3 "$parts/page.py" "$address" "$seconds" "${WARMUP:-2}" "$hidden" "$work" \
    "$floor" "${args[@]}"
}

timedemo() {
  local browsers=()
  while [ "${1:-}" = --browser ]; do
    [ $# -ge 2 ] || refuse "--browser needs chromium, firefox or chromium-no-jspi"
    browsers+=("$2")
    shift 2
  done
  [ ${#browsers[@]} -gt 0 ] || browsers=(chromium)
  case "${1:-5}" in
    *[!0-9]* | "") refuse "timedemo: ROUNDS is a number, not ${1:-}" ;;
  esac
  need_site
  need_native
  /usr/bin/python3 "$parts/timedemo.py" "$site" "$native" "$top" "${1:-5}" \
    "${2:-tests/data/autopilot-game.txt}" "${browsers[@]}"
}

# Into play: the banner and the story skipped, a game started and its intro ended; from then on
# the script has run out and the keyboard plays.
play_script() {
  printf 'purnakka-input 1\nseed 1\n5 key escape\n6 key escape\n10 key space\n20 key space\n'
}

latency() {
  local presses=30 where=window argument
  for argument in "$@"; do
    case "$argument" in
      --window) where=window ;;
      --page) where=page ;;
      *[!0-9]* | "") refuse "latency takes [PRESSES] [--window | --page], not $argument" ;;
      *) presses="$argument" ;;
    esac
  done
  need_native
  if [ "$where" = page ]; then
    need_site
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
    play_script >"$work/start.txt"
    /usr/bin/python3 "$parts/latency.py" page "$site" "$native" "$top" "$presses" "$work/start.txt"
    return
  fi
  on_virtual_display
  play_script >"$work/start.txt"
  (cd "$work" && exec "$native" --scale 1 --no-aspect --no-config --data "$work/Data.dat" \
    --input "$work/start.txt" >"$work/game.log" 2>&1) &
  game=$!
  /usr/bin/python3 "$parts/latency.py" window "$presses"
}

case "${1:-}" in
  window | page | timedemo | latency)
    command="$1"
    shift
    for argument in "$@"; do
      [ "$argument" = --help ] && { usage; exit 0; }
    done
    "$command" "$@"
    ;;
  --help | -h | help) usage ;;
  "") usage >&2; exit 2 ;;
  *) refuse "no subcommand $1: window, page, timedemo or latency" ;;
esac
