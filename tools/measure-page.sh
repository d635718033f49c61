#!/usr/bin/env bash
# Measures the page in Debian's headless Chromium, served on this machine as tools/serve-web.sh
# serves it: the pages shown a second (the game's frames), the spread of their intervals, the
# canvas updates a second, and the processor time of that Chromium's renderer, GPU and browser
# processes (and of its other helpers), each as a share of one core.
# Usage: tools/measure-page.sh [SECONDS] [--title | --autoplay | --floor [--pads]] [--hidden]
#                              [PURNAKKA OPTION]...
# The site is tools/build-web.sh's (SITE= names another); the browser has a fresh profile. The
# first WARMUP seconds (default 2: loading and calibration) are left out of the figures. --title
# skips the banner and the opening story with two Escapes; --autoplay runs the page with the
# autopilot (WARMUP=40 gets past the opening story to a level); --hidden puts a blank tab in front
# of the page before the figures are taken, so that they are a background tab's. --floor measures
# instead what Chromium itself takes for the game's picture: tools/page_floor.html, which only
# puts new rows on a 320 × 200 canvas like the page's, shown at the size the page gives its canvas
# in this window (read from the page first, in a browser of its own), at the pace of play:
# FLOOR_ROWS of them each frame (default 1, what any new picture costs; 200 the whole picture);
# --pads has it read the game pads each frame too.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
seconds=20
case "${1:-}" in
  [0-9]*) seconds="$1"; shift ;;
esac
site="${SITE:-$top/build-web/site}"
[ -f "$site/index.html" ] || { echo "No site in $site: run tools/build-web.sh first" >&2; exit 1; }

work="$(mktemp -d)"
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A copy of the site with the title script beside the page, as a link's files are.
cp -r "$site" "$work/site"
printf 'purnakka-input 1\n0 key escape\n1 key escape\n' >"$work/site/title.txt"
cp "$top/tools/page_floor.html" "$work/site/floor.html"
hidden=0
floor=""
args=()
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

/usr/bin/python3 - "$address" "$seconds" "${WARMUP:-2}" "$hidden" "$work" "$floor" "${args[@]}" <<'PY'
import os, statistics, sys, time, urllib.parse
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

address, seconds, warmup, hidden, work, floor = sys.argv[1], float(sys.argv[2]), \
    float(sys.argv[3]), sys.argv[4] == '1', sys.argv[5], sys.argv[6]
args = ' '.join(sys.argv[7:])


def start_browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = os.environ.get('PURNAKKA_CHROMIUM', '/usr/bin/chromium')
    for a in ('--headless=new', '--user-data-dir=' + os.path.join(work, profile),
              '--window-size=1024,768', '--disable-dev-shm-usage'):
        options.add_argument(a)
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    service = Service(os.environ.get('PURNAKKA_CHROMEDRIVER', '/usr/bin/chromedriver'))
    return service, webdriver.Chrome(service=service, options=options)


url = address + 'index.html' + ('?args=' + urllib.parse.quote(args) if args else '')
if floor:
    # The canvas's size on the page, in a browser of its own: the measured one has only the floor.
    _, sizing = start_browser('sizing-profile')
    try:
        sizing.get(url)
        for _ in range(300):
            size = sizing.execute_script(
                "const r = document.querySelector('canvas').getBoundingClientRect();"
                "return [Math.round(r.width), Math.round(r.height)];")
            if size[0] > 0 and size[1] > 0:
                break
            time.sleep(0.1)
        else:
            sys.exit('The page never showed its canvas')
    finally:
        sizing.quit()
    rows = int(os.environ.get('FLOOR_ROWS', '1'))
    url = address + 'floor.html?width=%d&height=%d&rows=%d' % (size[0], size[1], rows) + \
        ('&pads' if floor == 'pads' else '')
    print('floor: the canvas at %d × %d, %d of its rows new each frame%s' %
          (size[0], size[1], rows, ', the pads read' if floor == 'pads' else ''))
service, driver = start_browser('profile')
# The times of the pages shown with the rows each one changed, and the canvas updates, counted
# from the page's first script.
driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': """
  window.shownAt = [];
  window.rowsShown = [];
  window.drawnAt = [];
  window.visibleAt = [[performance.now(), !document.hidden]];
  document.addEventListener('visibilitychange', function () {
    window.visibleAt.push([performance.now(), !document.hidden]);
  });
  for (const name of ['putImageData', 'drawImage']) {
    const draw = CanvasRenderingContext2D.prototype[name];
    CanvasRenderingContext2D.prototype[name] = function () {
      window.drawnAt.push(performance.now());
      return draw.apply(this, arguments);
    };
  }
  let page;
  Object.defineProperty(window, 'purnakkaPage', {configurable: true,
    get: function () { return page; },
    set: function (value) {
      const show = value.show;
      value.show = function (picture, first, rows) {
        window.shownAt.push(performance.now());
        window.rowsShown.push(rows);
        return show.apply(this, arguments);
      };
      page = value;
    }});
"""})
driver.get(url)

HZ = os.sysconf('SC_CLK_TCK')

def descendants(pid):
    children = {}
    for entry in os.listdir('/proc'):
        if not entry.isdigit():
            continue
        try:
            with open('/proc/%s/stat' % entry) as stat:
                parent = int(stat.read().rsplit(')', 1)[1].split()[1])
        except OSError:
            continue
        children.setdefault(parent, []).append(int(entry))
    found, todo = [], list(children.get(pid, []))
    while todo:
        p = todo.pop()
        found.append(p)
        todo.extend(children.get(p, []))
    return found

def kind(pid):
    with open('/proc/%d/cmdline' % pid, 'rb') as cmdline:
        # A helper writes its arguments over its first one, spaces between.
        words = cmdline.read().decode(errors='replace').replace('\0', ' ').split()
    for w in words:
        if w.startswith('--type='):
            return {'renderer': 'renderer', 'gpu-process': 'GPU'}.get(w[7:], 'other')
    return 'browser' if os.path.basename(words[0]).startswith('chrom') else 'other'

def ticks():
    found = {}
    for pid in descendants(service.process.pid):
        try:
            with open('/proc/%d/stat' % pid) as stat:
                fields = stat.read().rsplit(')', 1)[1].split()
            found[pid] = (kind(pid), int(fields[11]) + int(fields[12]))
        except OSError:
            pass
    return found

def page_clock():
    # The page's clock (ms) at this process's monotonic time 0.
    here = time.monotonic()
    return driver.execute_script('return performance.now()') - 500 * (here + time.monotonic())

try:
    offset = page_clock()
    page = driver.current_window_handle
    if hidden:
        time.sleep(1)
        driver.switch_to.new_window('tab')  # in front from now on
    time.sleep(warmup)
    t0, c0 = time.monotonic(), ticks()
    time.sleep(seconds)
    t1, c1 = time.monotonic(), ticks()
    driver.switch_to.window(page)
    shown, rows, drawn, visible = driver.execute_script(
        'return [window.shownAt, window.rowsShown, window.drawnAt, window.visibleAt]')
finally:
    driver.quit()

span = t1 - t0
start, end = offset + 1000 * t0, offset + 1000 * t1
if hidden and [v for at, v in visible if at < end][-1]:
    sys.exit('The page was not hidden behind the blank tab')
rows = [r for t, r in zip(shown, rows) if start <= t <= end]
times = [t for t in shown if start <= t <= end]
drawn = len([t for t in drawn if start <= t <= end])
if len(times) >= 2:
    gaps = [b - a for a, b in zip(times, times[1:])]
    print('frames per second: %.2f' % ((len(times) - 1) / (times[-1] - times[0]) * 1000))
    print('frame interval: mean %.2f ms, standard deviation %.3f ms, min %.2f ms, max %.2f ms' %
          (statistics.mean(gaps), statistics.pstdev(gaps), min(gaps), max(gaps)))
else:
    print('frames per second: %.2f' % (len(times) / span))
print('canvas updates per second: %.2f' % (drawn / span))
if rows:
    print('rows new per page shown: mean %.1f of 200' % statistics.mean(rows))
use = {'renderer': 0.0, 'GPU': 0.0, 'browser': 0.0, 'other': 0.0}
for pid, (what, used) in c1.items():
    earlier = c0.get(pid)
    use[what] += 100.0 * (used - (earlier[1] if earlier else 0)) / HZ / span
together = use['renderer'] + use['GPU'] + use['browser']
print('processor time: renderer %.2f %%, GPU %.2f %%, browser %.2f %% of one core; '
      'together %.2f %% (other helpers %.2f %%)' %
      (use['renderer'], use['GPU'], use['browser'], together, use['other']))
PY
