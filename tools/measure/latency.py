"""tools/measure.sh latency: how long a key in play takes to reach the picture.

The crosshair is steered to the top edge, where its two side arms (3 pixels each) are the only
white on the picture's first row; then, PRESSES times, the down arrow is pressed at a moment of
no particular phase and the first row is watched until the arms have left it (a frame later only
the end of the upper arm, one pixel, is left there). The window: on the virtual X server that
tools/measure.sh started, the key sent with XTEST, the window's first row read back from the
server about every half millisecond. The page: headless Chromium, the key sent through the
DevTools protocol, the canvas's first row read in every frame of the browser's, after the page's
own step; the browser then shows it with its next frame.
Arguments: window PRESSES, or page SITE NATIVE SOURCE PRESSES START_SCRIPT"""
import os
import random
import sys
import time

from figures import print_times


def pause_between_presses():
    time.sleep(0.2 + random.random() * 0.2)


def window(presses):
    from Xlib import X, XK, display
    from Xlib.ext import xtest

    screen = display.Display()

    def find(window):
        if window.get_wm_name() == 'Purnakka':
            return window
        for child in window.query_tree().children:
            found = find(child)
            if found:
                return found
        return None

    game = None
    for _ in range(100):
        game = find(screen.screen().root)
        if game:
            break
        time.sleep(0.1)
    if not game:
        sys.exit('measure latency: no window')
    screen.set_input_focus(game, X.RevertToParent, X.CurrentTime)
    screen.sync()
    time.sleep(2.5)  # into play

    def white_on_top():
        row = game.get_image(0, 0, 320, 1, X.ZPixmap, 0xffffffff).data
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
        sys.exit('measure latency: the crosshair never moved as pressed (has the player died?)')

    tap(XK.XK_Up, True)
    tap(XK.XK_Up, False)
    until(white_on_top)
    seen = []
    for _ in range(presses):
        pause_between_presses()
        tap(XK.XK_Down, True)
        pressed = time.perf_counter()
        moved = until(lambda: not white_on_top())
        seen.append((moved - pressed) * 1000)
        tap(XK.XK_Down, False)
        tap(XK.XK_Up, True)
        tap(XK.XK_Up, False)
        until(white_on_top)
    print_times('window, picture changed after the key', seen)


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


def page(presses, start):
    # browser_support takes SITE NATIVE SOURCE from the command line.
    sys.path.insert(0, os.path.join(sys.argv[3], 'tests', 'web'))
    from browser_support import Browser, Site

    def key(browser, name, code, kind):
        browser.driver.execute_cdp_cmd('Input.dispatchKeyEvent', {
            'type': kind, 'key': name, 'code': name, 'windowsVirtualKeyCode': code})

    def until(browser, condition, seconds=5):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if browser.driver.execute_script('return ' + condition):
                return
            time.sleep(0.005)
        sys.exit('measure latency: the page never showed ' + condition)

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
            pause_between_presses()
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
    print_times('page, canvas drawn after the key', seen,
                ' (the browser shows the canvas with its next frame)')


if sys.argv[1] == 'window':
    window(int(sys.argv[2]))
else:
    presses, start = int(sys.argv[5]), sys.argv[6]
    sys.argv = sys.argv[1:5]
    page(presses, start)
