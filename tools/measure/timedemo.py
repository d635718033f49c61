"""tools/measure.sh timedemo: the recorded game's timedemo natively and in the page, in turn.

Each round runs the native program three times and keeps the middle figure, then for each
browser asked for the page in it headless with a fresh profile (a player's first visit: the
browser compiles the program while the game runs), then the page again in that browser (a later
visit while it still runs: Chromium keeps the compiled program in memory), then once more in a
new browser on the same profile (a visit after the browser was closed). It gives each one's
frames a second and the page's over the native one's; the medians come last.
Arguments: SITE NATIVE SOURCE ROUNDS SCRIPT BROWSER..."""
import os, re, statistics, sys
sys.path.insert(0, os.path.join(sys.argv[3], 'tests', 'web'))
rounds, script, browsers = int(sys.argv[4]), sys.argv[5], sys.argv[6:]
del sys.argv[4:]
from browser_support import SOURCE, Site, browser_kind, run_native

VISITS = ('first visit', 'later visit', 'after restart')


def speed(printed):
    found = re.search(r'^timedemo frames=(\d+) seconds=[0-9.]+ fps=(\d+)$', printed.strip())
    if not found:
        sys.exit('measure timedemo: no timedemo line in %r' % printed)
    return int(found.group(1)), int(found.group(2))


def play(browser, frames):
    """The page's frames a second, on the browser's next visit."""
    browser.open(site, '--timedemo ' + script)
    if browser.wait_for_exit() != 'exit 0':
        sys.exit('measure timedemo: the page ended with ' + browser.driver.title)
    in_page_frames, fps = speed(browser.stdout())
    if in_page_frames != frames:
        sys.exit('measure timedemo: the page played %d frames, the native program %d'
                 % (in_page_frames, frames))
    return fps


try:
    kinds = {name: browser_kind(name) for name in browsers}
except ValueError as error:
    sys.exit('measure timedemo: %s' % error)
site = Site()
ratios = {name: [[] for _ in VISITS] for name in browsers}
print('%-6s %-16s %8s %14s %14s %14s' % (('round', 'browser', 'native') + VISITS))
try:
    for round in range(1, rounds + 1):
        # The native run takes a twentieth of a second: the middle of three steadies it.
        natives = [speed(run_native(['--timedemo', os.path.join(SOURCE, script)])[0])
                   for _ in range(3)]
        frames, native = natives[0][0], statistics.median(fps for _, fps in natives)
        for name in browsers:
            browser = kinds[name]()
            try:
                page = [play(browser, frames) for _ in range(2)]
                browser.restart()
                page.append(play(browser, frames))
            finally:
                browser.close()
            for kept, fps in zip(ratios[name], page):
                kept.append(fps / native)
            print('%-6d %-16s %8d' % (round, name, native) +
                  ''.join(' %6d %6.2f×' % (fps, fps / native) for fps in page), flush=True)
finally:
    site.close()
for name in browsers:
    print('median of the page in %s over the native program, %s (%d frames): '
          % (name, script, frames) +
          ', '.join('%s %.2f×' % (visit, statistics.median(kept))
                    for visit, kept in zip(VISITS, ratios[name])))
