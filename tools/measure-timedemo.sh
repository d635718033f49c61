#!/usr/bin/env bash
# The recorded game's timedemo natively and in the page, in turn, ROUNDS times (default 5). Each
# round runs the native program, then the page in a headless Chromium with a fresh profile (a
# player's first visit: the browser compiles the program while the game runs), then the page
# again in that browser (a later visit: the browser keeps the compiled program), and gives each
# one's frames a second and the page's over the native one's. The medians come last.
# Usage: tools/measure-timedemo.sh [ROUNDS] [SCRIPT]
# The site is tools/build-web.sh's (SITE= names another), the native program build/purnakka
# (NATIVE= another); SCRIPT defaults to tests/data/autopilot-game.txt.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
rounds="${1:-5}"
script="${2:-tests/data/autopilot-game.txt}"
site="${SITE:-$top/build-web/site}"
native="${NATIVE:-$top/build/purnakka}"
[ -f "$site/index.html" ] || { echo "No site in $site: run tools/build-web.sh first" >&2; exit 1; }
[ -x "$native" ] || { echo "No native program $native: build it first" >&2; exit 1; }

exec /usr/bin/python3 - "$site" "$native" "$top" "$rounds" "$script" <<'PY'
import os, re, statistics, sys
sys.path.insert(0, os.path.join(sys.argv[3], 'tests', 'web'))
rounds, script = int(sys.argv[4]), sys.argv[5]
del sys.argv[4:]
from browser_support import SOURCE, Browser, Site, run_native


def speed(printed):
    found = re.search(r'^timedemo frames=(\d+) seconds=[0-9.]+ fps=(\d+)$', printed.strip())
    if not found:
        sys.exit('measure-timedemo: no timedemo line in %r' % printed)
    return int(found.group(1)), int(found.group(2))


site = Site()
first_ratios, later_ratios = [], []
print('%-6s %10s %12s %12s %7s %7s' % ('round', 'native', 'first visit', 'later visit', 'first',
                                       'later'))
try:
    for round in range(1, rounds + 1):
        frames, native = speed(run_native(['--timedemo', os.path.join(SOURCE, script)])[0])
        browser = Browser()
        try:
            page = []
            for visit in range(2):
                browser.open(site, '--timedemo ' + script)
                if browser.wait_for_exit() != 'exit 0':
                    sys.exit('measure-timedemo: the page ended with ' + browser.driver.title)
                in_page_frames, fps = speed(browser.stdout())
                if in_page_frames != frames:
                    sys.exit('measure-timedemo: the page played %d frames, the native program %d'
                             % (in_page_frames, frames))
                page.append(fps)
        finally:
            browser.close()
        first_ratios.append(page[0] / native)
        later_ratios.append(page[1] / native)
        print('%-6d %10d %12d %12d %6.2f× %6.2f×' % (round, native, page[0], page[1],
                                                      page[0] / native, page[1] / native),
              flush=True)
finally:
    site.close()
print('median of the page over the native program, %s (%d frames): first visit %.2f×, '
      'later visit %.2f×' % (script, frames, statistics.median(first_ratios),
                             statistics.median(later_ratios)))
PY
