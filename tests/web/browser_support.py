"""What the browser tests share: the built site served on 127.0.0.1, a headless Chromium with a
fresh profile, the native program to compare with, and ways to look into what the page keeps.

The test programs take SITEDIR NATIVE_PURNAKKA SOURCEDIR before unittest's own arguments.
PURNAKKA_BROWSER=firefox runs their tests in Firefox instead (firefox_bidi.py): those that
firefox_test.py names run there in CI.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.common.exceptions import (JavascriptException, StaleElementReferenceException,
                                        TimeoutException, WebDriverException)
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

SITE, NATIVE, SOURCE = (os.path.abspath(a) for a in sys.argv[1:4])
del sys.argv[1:4]
SCRIPTS = os.path.join(SOURCE, 'tests', 'data')
SHIPPED_RECORD = os.path.join(SOURCE, 'data', 'Data.dat')
BROWSER = os.environ.get('PURNAKKA_CHROMIUM', '/usr/bin/chromium')
DRIVER = os.environ.get('PURNAKKA_CHROMEDRIVER', '/usr/bin/chromedriver')

with open(SHIPPED_RECORD, 'rb') as shipped:
    SHIPPED = shipped.read()


def run_native(arguments, data_file=SHIPPED_RECORD):
    """Runs the native program in a scratch folder holding a copy of the record; gives its
    standard output and the record it leaves."""
    with tempfile.TemporaryDirectory() as folder:
        shutil.copy(data_file, os.path.join(folder, 'Data.dat'))
        done = subprocess.run([NATIVE] + arguments, cwd=folder, capture_output=True, text=True,
                              check=True)
        with open(os.path.join(folder, 'Data.dat'), 'rb') as record:
            return done.stdout, record.read()


def record_bytes(name, score, total_minutes, check_word='', cheat=0):
    """A record file as the game writes it (numbers as FormatNumber gives whole numbers)."""
    def number(value):
        return ('-' if value < 0 else ' ') + str(abs(value)) + ' '
    items = [name, number(score), number(0), number(0), number(1), number(3), number(50),
             number(2), number(total_minutes), check_word, number(cheat)]
    return ('\r\n'.join(items) + '\r\n').encode('latin-1')


def wait_until_replaced(driver, element, seconds=30):
    """Waits until the page that held `element` has been replaced by a reload. In the middle of
    one, Chromium may find the element neither in the old page nor stale, but in no document:
    that is replaced too; any other answer of a page half loaded is asked again."""
    def replaced(_):
        try:
            element.is_enabled()
            return False
        except StaleElementReferenceException:
            return True
        except WebDriverException as error:
            return 'does not belong to the document' in str(error)
    WebDriverWait(driver, seconds).until(replaced)


class Site:
    """The built site with the test scripts beside it (and the README's game.txt, a copy of the
    password game), served on 127.0.0.1 by tools/serve-web.sh. `change` may alter the copy
    before it is served. The server notes every answer it gives (`answers`)."""

    def __init__(self, change=None):
        self.folder = tempfile.mkdtemp(prefix='purnakka-site-')
        shutil.copytree(SITE, self.folder, dirs_exist_ok=True)
        shutil.copytree(SCRIPTS, os.path.join(self.folder, 'tests', 'data'), dirs_exist_ok=True)
        shutil.copy(os.path.join(SCRIPTS, 'password-game.txt'),
                    os.path.join(self.folder, 'game.txt'))
        if change:
            change(self.folder)
        self.port = '0'
        self.log = self.folder + '.log'
        self.answers_read = 0
        self.start()

    def start(self):
        self.server = subprocess.Popen(
            [os.path.join(SOURCE, 'tools', 'serve-web.sh'), self.folder, self.port],
            stdout=subprocess.PIPE, text=True, env=dict(os.environ, PURNAKKA_SERVE_LOG=self.log))
        line = self.server.stdout.readline()
        self.address = line.split(' at ')[1].strip()
        self.port = self.address.rstrip('/').rsplit(':', 1)[1]

    def answers(self):
        """The answers given since the last call, oldest first, as (path, status)."""
        try:
            with open(self.log, 'rb') as log:
                log.seek(self.answers_read)
                written = log.read()
        except FileNotFoundError:
            return []
        written = written[:written.rfind(b'\n') + 1]  # a line being written is read next time
        self.answers_read += len(written)
        return [(path, int(status)) for _, path, status in
                (line.split(' ') for line in written.decode().splitlines())]

    def stop(self):
        self.server.terminate()
        self.server.wait()
        self.server.stdout.close()

    def close(self):
        self.stop()
        shutil.rmtree(self.folder)
        if os.path.exists(self.log):
            os.remove(self.log)


class Browser:
    """A Chromium with a fresh profile: its own stored record. `metrics` emulates a touch
    screen of that size; `blocked` blocks cookies and site data for every site, as the content
    settings do; `no_locks` takes the Web Locks API away before the page's scripts run, and
    `no_jspi` WebAssembly's JSPI (Suspending and promising)."""

    def __init__(self, touch=False, metrics=None, blocked=False, no_locks=False, no_jspi=False,
                 profile=None):
        self.profile = profile or tempfile.mkdtemp(prefix='purnakka-profile-')
        self.own_profile = profile is None
        options = webdriver.ChromeOptions()
        if touch and not metrics:
            metrics = {'width': 800, 'height': 700}
        if metrics:
            options.add_experimental_option('mobileEmulation', {'deviceMetrics': {
                'width': metrics['width'], 'height': metrics['height'], 'pixelRatio': 1.0,
                'touch': True}})
        if blocked:
            options.add_experimental_option(
                'prefs', {'profile.default_content_setting_values.cookies': 2})
        options.binary_location = BROWSER
        options.add_argument('--headless=new')
        options.add_argument('--user-data-dir=' + self.profile)
        options.add_argument('--window-size=1024,768')
        options.add_argument('--disable-dev-shm-usage')  # containers often have a small /dev/shm
        options.add_argument('--autoplay-policy=no-user-gesture-required')
        if os.geteuid() == 0:
            options.add_argument('--no-sandbox')
        self.options = options
        self.no_locks = no_locks
        self.no_jspi = no_jspi
        self.start()

    def start(self):
        self.driver = webdriver.Chrome(service=Service(DRIVER), options=self.options)
        self.take_apis_away()

    def restart(self):
        """Closes the browser and starts it again on the same profile, as a player coming back
        another day does."""
        self.driver.quit()
        self.start()

    def take_apis_away(self):
        """The tab's pages from now on lack what older browsers lack, as the browser was asked:
        the Web Locks API, and WebAssembly's JSPI."""
        missing = []
        if self.no_locks:
            missing.append("Object.defineProperty(Navigator.prototype, 'locks', "
                           "{get: () => undefined});")
        if self.no_jspi:
            missing.append('delete WebAssembly.Suspending; delete WebAssembly.promising;')
        if missing:
            self.run_before_pages('\n'.join(missing))

    def run_before_pages(self, source):
        """`source` runs in every document of the tab from now on, before the page's scripts."""
        self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': source})

    def app_errors(self):
        """What keeps the browser from installing the page as an app: the manifest's errors and
        the installability errors; None where the browser installs no web apps (Firefox)."""
        return (self.driver.execute_cdp_cmd('Page.getAppManifest', {})['errors'],
                self.driver.execute_cdp_cmd('Page.getInstallabilityErrors',
                                            {})['installabilityErrors'])

    def viewport(self, width, height):
        """Makes the page's own room (innerWidth, innerHeight) that big, the window around it
        whatever the browser's frame takes."""
        frame = self.driver.execute_script(
            'return [outerWidth - innerWidth, outerHeight - innerHeight]')
        self.driver.set_window_size(width + frame[0], height + frame[1])

    def new_tab(self):
        """A second tab of the same profile, in front; gives the handle of the one before."""
        before = self.driver.current_window_handle
        self.driver.switch_to.new_window('tab')
        self.take_apis_away()
        return before

    def open(self, site, args=None):
        url = site.address + 'index.html'
        if args is not None:
            url += '?args=' + urllib.parse.quote(args)
        self.driver.get(url)

    def count_frames(self):
        """From now on the page counts the pages it shows, and notes whether it was hidden."""
        self.driver.execute_script("""
          window.framesShown = 0;
          window.framesHidden = 0;
          const show = purnakkaPage.show;
          purnakkaPage.show = function () {
            ++window.framesShown;
            if (document.hidden) ++window.framesHidden;
            show.apply(this, arguments);
          };
        """)

    def frames(self):
        return self.driver.execute_script('return window.framesShown')

    def play(self, site, args=None):
        """Opens the page for live play and waits until the game draws: keys sent earlier come
        before the game reads any."""
        self.open(site, args)
        self.wait_for_frames()

    def wait_for_frames(self, count=3):
        WebDriverWait(self.driver, 60, poll_frequency=0.05).until(
            lambda d: d.execute_script('return window.purnakkaPage !== undefined'))
        self.count_frames()
        WebDriverWait(self.driver, 60, poll_frequency=0.05).until(
            lambda d: d.execute_script('return window.framesShown') >= count)

    def wait_for_exit(self, seconds=300):
        WebDriverWait(self.driver, seconds, poll_frequency=0.2).until(
            lambda d: d.title.startswith('exit'))
        return self.driver.title

    def stdout(self):
        return self.driver.execute_script("return document.getElementById('stdout').textContent")

    def text(self, element_id):
        return self.driver.execute_script(
            'const e = document.getElementById(arguments[0]); return e.hidden ? "" : e.textContent',
            element_id)

    def programs_fetched(self):
        """The program files that the page asked for, in order of name."""
        return self.driver.execute_script("""
          return performance.getEntriesByType('resource').map(function (r) {
            return r.name.replace(/^.*\\//, '');
          }).filter(function (name) { return name.startsWith('purnakka'); }).sort();
        """)

    def offline_files(self):
        """The names of the files in the service worker's caches, once it is ready."""
        return self.driver.execute_async_script("""
          const done = arguments[arguments.length - 1];
          navigator.serviceWorker.ready.then(function () { return caches.keys(); })
            .then(function (names) {
              return Promise.all(names.map(function (n) {
                return caches.open(n).then(function (c) { return c.keys(); });
              }));
            }).then(function (lists) {
              done(lists.flat().map(function (r) { return r.url.replace(/^.*\\//, ''); }));
            }).catch(function () { done([]); });
        """)

    def send(self, *keys, pause=1.0):
        ActionChains(self.driver).send_keys(*keys).perform()
        time.sleep(pause)

    def send_with(self, modifier, *keys, pause=1.0):
        """Keys typed with `modifier` (Keys.SHIFT, Keys.ALT) held down over them."""
        ActionChains(self.driver).key_down(modifier).send_keys(*keys).key_up(modifier).perform()
        time.sleep(pause)

    def skip_the_story(self):
        """Escape ends the banner and then the story: the title screen, the record read."""
        self.driver.find_element('id', 'canvas').click()
        self.send(Keys.ESCAPE)
        self.send(Keys.ESCAPE, pause=1.5)

    def play_a_short_game(self):
        """From the title: a game begun, its level's introduction skipped and Escape given in
        play (the player gives up); the game ends when the dropped gun has fallen."""
        self.send(Keys.SPACE, pause=1.5)
        self.send(Keys.SPACE, pause=1.0)
        self.send(Keys.ESCAPE, pause=0)

    def run_async(self, script, tries=5):
        """An asynchronous script, run again when the page went away under it (a reload)."""
        self.driver.set_script_timeout(10)
        for attempt in range(tries):
            try:
                return self.driver.execute_async_script(script)
            except (TimeoutException, JavascriptException):
                if attempt == tries - 1:
                    raise
                time.sleep(0.5)

    def stored_record(self):
        """The record that the page keeps in IndexedDB (what IDBFS stored for /play/Data.dat),
        read as any script of the site could; None when there is none."""
        found = self.run_async("""
          const done = arguments[arguments.length - 1];
          indexedDB.databases().then(function (all) {
            if (!all.some(function (d) { return d.name === '/play'; })) return done(null);
            const request = indexedDB.open('/play');
            request.onerror = function () { done(null); };
            request.onsuccess = function () {
              const db = request.result;
              if (!db.objectStoreNames.contains('FILE_DATA')) {
                db.close();
                return done(null);
              }
              const get = db.transaction('FILE_DATA').objectStore('FILE_DATA')
                  .get('/play/Data.dat');
              get.onsuccess = function () {
                db.close();
                done(get.result && get.result.contents ? Array.from(get.result.contents) : null);
              };
              get.onerror = function () { db.close(); done(null); };
            };
          }, function () { done(null); });
        """)
        return None if found is None else bytes(found)

    def wait_for_stored_record(self, unlike, seconds=30):
        """Waits until the stored record is there and differs from `unlike`; gives it."""
        WebDriverWait(self.driver, seconds, poll_frequency=0.2).until(
            lambda d: self.stored_record() not in (None, unlike))
        return self.stored_record()

    def catch_downloads(self):
        """From now on the page's downloads are kept in window.downloads as [name, bytes]."""
        self.driver.execute_script("""
          window.downloads = [];
          HTMLAnchorElement.prototype.click = function () {
            const name = this.download;
            fetch(this.href).then(r => r.arrayBuffer()).then(function (b) {
              window.downloads.push([name, Array.from(new Uint8Array(b))]);
            });
          };
        """)

    def downloads(self, count, seconds=10):
        WebDriverWait(self.driver, seconds).until(
            lambda d: d.execute_script('return downloads.length') >= count)
        return [(name, bytes(data)) for name, data in
                self.driver.execute_script('return downloads')]

    def offered_names(self):
        """The names of the files that the ended run offers for download."""
        return self.driver.execute_script(
            "return Array.from(document.querySelectorAll('#outputs a'), a => a.textContent)")

    def offered(self):
        """The files that the ended run offers for download, as [name, bytes]."""
        found = self.driver.execute_async_script("""
          const done = arguments[arguments.length - 1];
          const links = Array.from(document.querySelectorAll('#outputs a'));
          Promise.all(links.map(function (a) {
            return fetch(a.href).then(r => r.arrayBuffer()).then(function (b) {
              return [a.textContent, Array.from(new Uint8Array(b))];
            });
          })).then(done);
        """)
        return [(name, bytes(data)) for name, data in found]

    def record_button(self, button_id):
        """A button of the Record menu, the menu opened as a click on it does."""
        if not self.driver.execute_script("return document.getElementById('record').open"):
            self.driver.find_element('css selector', '#record summary').click()
        return self.driver.find_element('id', button_id)

    def import_record(self, path):
        """Chooses the file in the Record menu's Import."""
        self.driver.execute_script("document.getElementById('record').open = true")
        self.driver.find_element('id', 'import-file').send_keys(path)

    def play_with_record(self, site, record):
        """The page's own play, with `record` imported as the player's record: the game starts
        again with it."""
        self.play(site)
        with tempfile.NamedTemporaryFile(suffix='.dat') as file:
            file.write(record)
            file.flush()
            self.import_record(file.name)
            WebDriverWait(self.driver, 30).until(lambda d: self.stored_record() == record)
        self.wait_for_frames()

    def wait_for_prompt(self, seconds=30):
        WebDriverWait(self.driver, seconds, poll_frequency=0.1).until(lambda d: d.execute_script(
            "return document.body.classList.contains('typing')"))

    def show_again(self):
        """Brings this tab to the front again, as a player coming back to it does."""
        first = self.driver.current_window_handle
        self.driver.switch_to.new_window('tab')
        self.driver.close()
        self.driver.switch_to.window(first)

    def close(self):
        self.driver.quit()
        if self.own_profile:
            shutil.rmtree(self.profile, ignore_errors=True)


def browser_kind(name=None):
    """The browser class of `name`: chromium, firefox, or chromium-no-jspi (a Chromium whose
    pages have no JSPI, as a browser without it); by default PURNAKKA_BROWSER's (chromium when it
    is not set)."""
    name = name or os.environ.get('PURNAKKA_BROWSER', 'chromium')
    if name == 'firefox':
        from firefox_bidi import FirefoxBrowser
        return FirefoxBrowser
    if name == 'chromium-no-jspi':
        return lambda **options: Browser(no_jspi=True, **options)
    if name != 'chromium':
        raise ValueError('no browser %r: chromium, firefox or chromium-no-jspi' % name)
    return Browser


class SiteTest(unittest.TestCase):
    """Tests that share one served site; each test has its own browser (browser_kind's),
    touch-screened when the test's name begins with test_touch, started when the test first asks
    for it, or one of the test's own choice (`use_browser`)."""

    @classmethod
    def setUpClass(cls):
        cls.site = Site()

    @classmethod
    def tearDownClass(cls):
        cls.site.close()

    def setUp(self):
        self.started = None

    @property
    def browser(self):
        if self.started is None:
            self.started = browser_kind()(touch=self._testMethodName.startswith('test_touch'))
        return self.started

    def use_browser(self, kind=None, **options):
        """The test's browser from now on: one of `kind` (browser_kind's by default) with these
        options, in place of the one it had."""
        if self.started is not None:
            self.started.close()
            self.started = None
        self.started = (kind or browser_kind())(**options)
        return self.started

    def tearDown(self):
        if self.started is not None:
            self.started.close()

    def recorded(self):
        """The events of the input script that the page writes to its output (--record -)."""
        return [line.split(' ', 1)[1] for line in self.browser.stdout().splitlines()
                if line[:1].isdigit()]


def main():
    unittest.main(verbosity=2)
