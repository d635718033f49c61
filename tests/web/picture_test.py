#!/usr/bin/python3
"""What the page shows is the game's page: the recorded game plays in the page (which puts only
the rows that changed since the frame before on its canvas) up to a frame where the picture stands
still, paused in play or at the name prompt; the canvas read back then is the native
--screenshot of that frame, and the page's frames are the native ones up to there.

Usage: picture_test.py SITEDIR NATIVE_PURNAKKA SOURCEDIR [unittest arguments]
"""
import os

from browser_support import SCRIPTS, SiteTest, main, run_native
from selenium.webdriver.support.ui import WebDriverWait

# Where the picture stands still: paused in play in the first level and at the first boss, and
# at the name prompt after the game, drawn over play (a row once drawn that turns black again).
STOPS = [(1500, 'pause'), (5300, 'pause'), (11900, 'prompt')]


def recording_up_to(stop, how):
    """The recorded game's keys before the frame, and there the pause, which a live keyboard
    never leaves by itself; the prompt waits for its line as long."""
    with open(os.path.join(SCRIPTS, 'autopilot-game.txt'), encoding='utf-8') as recording:
        lines = recording.read().splitlines()
    kept = [line for line in lines if not line.split(' ', 1)[0].isdigit()
            or int(line.split(' ', 1)[0]) < stop]
    if how == 'pause':
        kept.append('%d key P' % stop)
    return '\n'.join(kept) + '\n'


class PictureTest(SiteTest):

    def test_the_canvas_shows_the_native_picture_where_the_game_stands_still(self):
        browser = self.browser
        for stop, how in STOPS:
            with self.subTest(frame=stop):
                script = 'picture-%d.txt' % stop
                with open(os.path.join(self.site.folder, script), 'w', encoding='utf-8') as out:
                    out.write(recording_up_to(stop, how))
                # Headless, the pause ends the run (nothing can end it), the prompt takes an
                # empty line.
                picture = os.path.join(self.site.folder, 'picture-%d.png' % stop)
                native, _ = run_native(['--headless', '--input',
                                        os.path.join(self.site.folder, script),
                                        '--frames', str(stop + 1), '--frame-hashes', '-',
                                        '--screenshot', '%d:%s' % (stop, picture)])
                native = [' '.join(line.split(' ')[:2]) for line in native.splitlines()
                          if int(line.split(' ', 1)[0]) <= stop]
                browser.open(self.site, '--input %s --frame-hashes - --speed 10000' % script)
                last = lambda d: (browser.stdout().strip().rsplit('\n', 1)[-1].split() or [''])[0]
                WebDriverWait(browser.driver, 240, poll_frequency=0.2).until(
                    lambda d: last(d) == str(stop) or d.title.startswith('exit'))
                shown = [' '.join(line.split(' ')[:2])
                         for line in browser.stdout().strip().splitlines()]
                self.assertEqual(shown, native)
                rows = browser.driver.execute_async_script("""
                  const done = arguments[arguments.length - 1];
                  const canvas = document.getElementById('canvas');
                  const shown = canvas.getContext('2d').getImageData(0, 0, 320, 200).data;
                  fetch(arguments[0]).then(r => r.blob()).then(createImageBitmap)
                    .then(function (image) {
                      const sheet = document.createElement('canvas');
                      sheet.width = 320;
                      sheet.height = 200;
                      const context = sheet.getContext('2d');
                      context.drawImage(image, 0, 0);
                      const page = context.getImageData(0, 0, 320, 200).data;
                      const rows = [];
                      for (let y = 0; y < 200; ++y) {
                        for (let i = y * 320 * 4; i < (y + 1) * 320 * 4; ++i) {
                          if (shown[i] !== page[i]) {
                            rows.push(y);
                            break;
                          }
                        }
                      }
                      done([canvas.width, canvas.height, rows]);
                    });
                """, os.path.basename(picture))
                self.assertEqual(rows, [320, 200, []], 'the rows of the canvas that differ')


if __name__ == '__main__':
    main()
