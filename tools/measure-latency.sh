#!/usr/bin/env bash
# How long a key takes to reach the picture, in play: the crosshair is steered to the top edge,
# where its two side arms (3 pixels each) are the only white on the picture's first row, and
# then, PRESSES times, the down arrow is pressed at a moment of no particular phase and the first
# row is watched until the arms have left it (a frame later only the end of the upper arm, one
# pixel, is left there). The window: a virtual X server of the script's own, the key sent with
# XTEST, the window's first row read back from the server about every half millisecond. The
# page: headless Chromium, the key sent through the DevTools protocol, the canvas's first row
# read in every frame of the browser's, after the page's own step; the browser then shows it
# with its next frame. Prints each press's time, the median, the 95th percentile and the range.
# Usage: tools/measure-latency.sh [PRESSES] [--window | --page]   (default 30, the window)
# The native program is build/purnakka (NATIVE= another), the site tools/build-web.sh's (SITE=).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
presses=30
where=window
for argument in "$@"; do
  case "$argument" in
    --window) where=window ;;
    --page) where=page ;;
    *[!0-9]* | "") echo "usage: $0 [PRESSES] [--window | --page]" >&2; exit 2 ;;
    *) presses="$argument" ;;
  esac
done
native="${NATIVE:-$top/build/purnakka}"
site="${SITE:-$top/build-web/site}"
[ -x "$native" ] || { echo "No native program $native: build it first" >&2; exit 1; }
"$top/tools/install-deps.sh" --packages xvfb xauth python3-xlib >/dev/null

# Into play: the banner and the story skipped, a game started and its intro ended; from then on
# the script has run out and the keyboard plays.
start_script() {
  printf 'purnakka-input 1\nseed 1\n5 key escape\n6 key escape\n10 key space\n20 key space\n'
}

if [ "$where" = page ]; then
  [ -f "$site/index.html" ] || { echo "No site in $site: run tools/build-web.sh first" >&2; exit 1; }
  folder="$(mktemp -d)"
  trap 'rm -rf "$folder"' EXIT
  start_script >"$folder/start.txt"
  exec /usr/bin/python3 - "$site" "$native" "$top" "$presses" "$folder/start.txt" <<'PY'
import os, random, statistics, sys, time
sys.path.insert(0, os.path.join(sys.argv[3], 'tests', 'web'))
presses, start = int(sys.argv[4]), sys.argv[5]
del sys.argv[4:]
from browser_support import Browser, Site

WATCH = """
  window.latency = {pressed: 0, seen: [], white: false};
  const canvas = document.getElementById('canvas');
  const context = canvas.getContext('2d');
  window.addEventListener('keydown', function (event) {
    if (event.key === 'ArrowDown' && !window.latency.pressed) {
      window.latency.pressed = performance.now();
    }
  }, true);
  (function look() {
    const row = context.getImageData(0, 0, 320, 1).data;
    let whites = 0;
    for (let i = 0; i < row.length; i += 4) {
      if (row[i] === 255 && row[i + 1] === 255 && row[i + 2] === 255) ++whites;
    }
    const white = whites >= 4;
    const l = window.latency;
    l.white = white;
    if (l.pressed && !white) {
      l.seen.push(performance.now() - l.pressed);
      l.pressed = 0;
    }
    requestAnimationFrame(look);
  })();
"""


def key(browser, name, code, kind):
    browser.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
        'type': kind, 'key': name, 'code': name, 'windowsVirtualKeyCode': code})


def until(browser, condition, seconds=5):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if browser.driver.execute_script('return ' + condition):
            return
        time.sleep(0.005)
    sys.exit('measure-latency: the page never showed ' + condition)


site = Site()
with open(start) as script, open(os.path.join(site.folder, 'start.txt'), 'w') as copy:
    copy.write(script.read())
browser = Browser()
try:
    browser.open(site, '--input start.txt --no-aspect')
    browser.wait_for_frames()
    time.sleep(2.5)
    browser.driver.execute_script(WATCH)
    key(browser, 'ArrowUp', 38, 'keyDown')
    key(browser, 'ArrowUp', 38, 'keyUp')
    until(browser, 'window.latency.white')
    for _ in range(presses):
        time.sleep(0.2 + random.random() * 0.2)
        browser.driver.execute_script('window.latency.pressed = 0;')
        key(browser, 'ArrowDown', 40, 'keyDown')
        until(browser, '!window.latency.pressed')
        key(browser, 'ArrowDown', 40, 'keyUp')
        key(browser, 'ArrowUp', 38, 'keyDown')
        key(browser, 'ArrowUp', 38, 'keyUp')
        until(browser, 'window.latency.white')
    seen = browser.driver.execute_script('return window.latency.seen')
finally:
    browser.close()
    site.close()
seen.sort()
print('page, canvas drawn after the key (ms):', ' '.join('%.1f' % s for s in seen))
print('median %.1f ms, 95th percentile %.1f ms, %.1f to %.1f ms, %d presses '
      '(the browser shows the canvas with its next frame)'
      % (statistics.median(seen), seen[max(0, round(0.95 * len(seen)) - 1)], seen[0], seen[-1],
         len(seen)))
PY
fi

. "$top/tests/support/virtual-display.sh"
cp "$top/data/Data.dat" "$work/Data.dat"
start_script >"$work/start.txt"
(cd "$work" && exec "$native" --scale 1 --no-aspect --no-config --data "$work/Data.dat" \
   --input "$work/start.txt" >"$work/game.log" 2>&1) &
game=$!
/usr/bin/python3 - "$presses" <<'PY'
import random, statistics, sys, time
from Xlib import X, XK, display
from Xlib.ext import xtest

presses = int(sys.argv[1])
screen = display.Display()


def find(window):
    name = window.get_wm_name()
    if name == 'Purnakka':
        return window
    for child in window.query_tree().children:
        found = find(child)
        if found:
            return found
    return None


window = None
for _ in range(100):
    window = find(screen.screen().root)
    if window:
        break
    time.sleep(0.1)
if not window:
    sys.exit('measure-latency: no window')
screen.set_input_focus(window, X.RevertToParent, X.CurrentTime)
screen.sync()
time.sleep(2.5)  # into play


def white_on_top():
    row = window.get_image(0, 0, 320, 1, X.ZPixmap, 0xffffffff).data
    return sum(row[i:i + 3] == b'\xff\xff\xff' for i in range(0, len(row), 4)) >= 4


def tap(keysym, down):
    xtest.fake_input(screen, X.KeyPress if down else X.KeyRelease,
                     screen.keysym_to_keycode(keysym))
    screen.sync()


def until(condition, seconds=5):
    end = time.perf_counter() + seconds
    while time.perf_counter() < end:
        if condition():
            return time.perf_counter()
        time.sleep(0.0005)
    sys.exit('measure-latency: the crosshair never moved as pressed (has the player died?)')


tap(XK.XK_Up, True)
tap(XK.XK_Up, False)
until(white_on_top)
seen = []
for _ in range(presses):
    time.sleep(0.2 + random.random() * 0.2)
    tap(XK.XK_Down, True)
    pressed = time.perf_counter()
    moved = until(lambda: not white_on_top())
    seen.append((moved - pressed) * 1000)
    tap(XK.XK_Down, False)
    tap(XK.XK_Up, True)
    tap(XK.XK_Up, False)
    until(white_on_top)
seen.sort()
print('window, picture changed after the key (ms):', ' '.join('%.1f' % s for s in seen))
print('median %.1f ms, 95th percentile %.1f ms, %.1f to %.1f ms, %d presses'
      % (statistics.median(seen), seen[max(0, round(0.95 * len(seen)) - 1)], seen[0], seen[-1],
         len(seen)))
PY
