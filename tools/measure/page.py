"""tools/measure.sh page: the page in headless Chromium, served as tools/serve-web.sh serves it:
the pages shown a second (the game's frames), the spread of their intervals, the canvas updates
a second, and the processor time of that Chromium's renderer, GPU and browser processes (and of
its other helpers), each as a share of one core. With a floor ("floor" or "pads") it measures
page_floor.html instead, at the size the page gives its canvas in this window.
Arguments: ADDRESS SECONDS WARMUP HIDDEN(0|1) WORK FLOOR("", floor, pads) [PURNAKKA OPTION]..."""
import os
import statistics
import sys
import time
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

from figures import print_frames, share_of_a_core, ticks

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

def browser_ticks():
    found = {}
    for pid in descendants(service.process.pid):
        try:
            found[pid] = (kind(pid), ticks(pid))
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
    t0, c0 = time.monotonic(), browser_ticks()
    time.sleep(seconds)
    t1, c1 = time.monotonic(), browser_ticks()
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
    print_frames(times)
else:
    print('frames per second: %.2f' % (len(times) / span))
print('canvas updates per second: %.2f' % (drawn / span))
if rows:
    print('rows new per page shown: mean %.1f of 200' % statistics.mean(rows))
use = {'renderer': 0.0, 'GPU': 0.0, 'browser': 0.0, 'other': 0.0}
for pid, (what, used) in c1.items():
    earlier = c0.get(pid)
    use[what] += share_of_a_core(used - (earlier[1] if earlier else 0), span)
together = use['renderer'] + use['GPU'] + use['browser']
print('processor time: renderer %.2f %%, GPU %.2f %%, browser %.2f %% of one core; '
      'together %.2f %% (other helpers %.2f %%)' %
      (use['renderer'], use['GPU'], use['browser'], together, use['other']))
