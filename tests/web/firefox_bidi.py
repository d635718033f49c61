"""Firefox for the browser tests, driven through its own WebDriver BiDi: Debian has no driver for
Firefox, but firefox-esr started with --remote-debugging-port listens for BiDi on a websocket,
and python3-websocket speaks to it. `BidiDriver` offers the part of Selenium's WebDriver that the
tests use (scripts, elements, keys, taps, reloads), so one test body runs in Chromium and in
Firefox; `FirefoxBrowser` is browser_support's `Browser` on it, a phone's touch screen and blocked
site data included.
"""
import atexit
import json
import os
import select
import shutil
import subprocess
import tempfile
import time

import websocket
from selenium.common.exceptions import (JavascriptException, NoSuchElementException,
                                        NoSuchWindowException, StaleElementReferenceException,
                                        TimeoutException, WebDriverException)

from browser_support import Browser

FIREFOX = os.environ.get('PURNAKKA_FIREFOX', '/usr/bin/firefox-esr')

# What a player's Firefox does by default and a fresh profile under automation does not, or asks
# first: sound without a click, the persistent storage the page asks for granted.
PREFERENCES = {
    'media.autoplay.default': 0,
    'media.autoplay.blocking_policy': 0,
    'dom.storageManager.prompt.testing': True,
    'dom.storageManager.prompt.testing.allow': True,
}

# A phone's touch screen, as Firefox tells it to a page: a coarse pointer that cannot hover, the
# only one, and touch points.
TOUCH_SCREEN = {
    'ui.primaryPointerCapabilities': 1,
    'ui.allPointerCapabilities': 1,
    'dom.maxtouchpoints.testing.value': 5,
}

# No site may keep cookies or data (localStorage, IndexedDB, a service worker), as the settings'
# "block cookies and site data" does.
SITE_DATA_BLOCKED = {'network.cookie.cookieBehavior': 2}

# What get_attribute says as 'true' or nothing, as Selenium does.
BOOLEAN_ATTRIBUTES = ['checked', 'disabled', 'hidden', 'multiple', 'open', 'readonly', 'required',
                      'selected']

# Where Firefox says where it listens, on standard error.
LISTENING = 'WebDriver BiDi listening on '

# A navigation of the tab begins, and what ends it.
NAVIGATION_STARTED = 'browsingContext.navigationStarted'
NAVIGATION_ENDED = ('browsingContext.load', 'browsingContext.navigationFailed',
                    'browsingContext.fragmentNavigated',
                    'browsingContext.downloadWillBegin')


# Whether an element is shown, as Selenium's driver tells it: an element of `display: contents`
# has no box of its own and is shown when one of its children is.
SHOWN = """function shown(e) {
  if (getComputedStyle(e).display === 'contents') return Array.from(e.children).some(shown);
  return e.getClientRects().length > 0 &&
         e.checkVisibility({opacityProperty: true, visibilityProperty: true});
}"""


def remote_value(value, driver):
    """A script's result as Python, as Selenium gives it: arrays as lists, objects as dicts,
    elements as elements, undefined as None."""
    kind = value['type']
    if kind in ('undefined', 'null'):
        return None
    if kind == 'number':
        number = value['value']
        return float(number) if isinstance(number, str) else number  # NaN, -0, Infinity
    if kind in ('string', 'boolean'):
        return value['value']
    if kind in ('array', 'set'):
        return [remote_value(item, driver) for item in value.get('value', [])]
    if kind in ('object', 'map'):
        return {key if isinstance(key, str) else remote_value(key, driver):
                remote_value(item, driver) for key, item in value.get('value', [])}
    if kind == 'node':
        return BidiElement(driver, value['sharedId'])
    return value.get('value')


class BidiElement:
    """An element of the page, as Selenium's: its answers come from the document it is in, and
    once that document has gone it is stale."""

    def __init__(self, driver, shared_id):
        self.driver = driver
        self.reference = {'sharedId': shared_id}

    def on(self, function, *arguments):
        return self.driver.call(function, [self.reference] + [
            {'type': 'string', 'value': json.dumps(a)} for a in arguments])

    def is_displayed(self):
        return self.on('(e) => (%s)(e)' % SHOWN)

    def is_enabled(self):
        return self.on('(e) => !e.disabled')

    @property
    def text(self):
        return self.on("(e) => (%s)(e) ? e.innerText.trim() : ''" % SHOWN)

    def get_attribute(self, name):
        """As Selenium's: a boolean attribute as 'true' or None, else the property of that name
        where it is a plain value (what a field holds now), else the attribute."""
        return self.on("""(e, name, booleans) => {
          name = JSON.parse(name);
          if (JSON.parse(booleans).includes(name)) {
            return e.hasAttribute(name) || e[name] === true ? 'true' : null;
          }
          const property = e[name];
          const found = property === null || ['object', 'function', 'undefined'].includes(
              typeof property) ? e.getAttribute(name) : property;
          return found === null ? null : String(found);
        }""", name, BOOLEAN_ATTRIBUTES)

    def click(self):
        """A click of the mouse in the element's middle, scrolled into view first; on a touch
        screen a tap of a finger there."""
        self.on("(e) => e.scrollIntoView({block: 'center', inline: 'center'})")
        pointer = 'touch' if self.driver.touch else 'mouse'
        self.driver.perform([{'type': 'pointer', 'id': pointer,
                              'parameters': {'pointerType': pointer}, 'actions': [
                                  {'type': 'pointerMove', 'x': 0, 'y': 0,
                                   'origin': {'type': 'element', 'element': self.reference}},
                                  {'type': 'pointerDown', 'button': 0},
                                  {'type': 'pointerUp', 'button': 0}]}])

    def send_keys(self, *keys):
        """A file input takes the path as its choice; anything else is focused and typed into."""
        if self.on("(e) => e.localName === 'input' && e.type === 'file'"):
            self.driver.command('input.setFiles', {'context': self.driver.context,
                                                   'element': self.reference,
                                                   'files': [''.join(keys)]})
        else:
            self.on('(e) => e.focus()')
            self.driver.type(*keys)


class BidiDriver:
    """A headless Firefox on `profile`, started by this object and spoken to over BiDi, with the
    calls of Selenium's WebDriver that the tests make. Its standard error goes to `log`; what it
    keeps beside the profile (caches, downloads) goes to `home`, not the user's."""

    def __init__(self, profile, log, home, touch=False):
        self.script_timeout = 30
        self.touch = touch
        self.next_id = 0
        self.log = log
        with open(log, 'w') as error:
            self.process = subprocess.Popen(
                [FIREFOX, '--headless', '--no-remote', '--profile', profile,
                 '--remote-debugging-port', '0', 'about:blank'],
                stdout=subprocess.DEVNULL, stderr=error, env=dict(
                    {k: v for k, v in os.environ.items() if not k.startswith('XDG_')},
                    HOME=home))
        try:
            # No Origin header: Firefox refuses a connection that names a web page's origin.
            self.socket = websocket.create_connection(self.address() + '/session',
                                                      suppress_origin=True, timeout=60)
            self.command('session.new', {'capabilities': {}})
            self.context = None
            self.navigations = set()  # those of the tab under way
            self.command('session.subscribe',
                         {'events': [NAVIGATION_STARTED] + list(NAVIGATION_ENDED)})
            # The window Firefox opens at the start never has the focus when headless, and a
            # page without it may not go full screen: a window opened now has it.
            first = self.command('browsingContext.getTree', {'maxDepth': 0})['contexts'][0]
            self.context = self.command('browsingContext.create', {'type': 'window'})['context']
            self.command('browsingContext.close', {'context': first['context']})
            window = self.command('browsingContext.getTree',
                                  {'root': self.context, 'maxDepth': 0})['contexts'][0]
            self.command('browser.setClientWindowState', {
                'clientWindow': window['clientWindow'], 'state': 'normal',
                'width': 1024, 'height': 768})
        except BaseException:
            self.process.kill()
            self.process.wait()
            raise

    def address(self, seconds=60):
        """The websocket Firefox listens on (port 0: one the system gave)."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            with open(self.log) as error:
                for line in error:
                    if line.startswith(LISTENING):
                        return line[len(LISTENING):].strip()
            if self.process.poll() is not None:
                break
            time.sleep(0.1)
        raise WebDriverException('Firefox did not listen for WebDriver BiDi: ' + self.errors())

    def errors(self):
        with open(self.log, errors='replace') as error:
            return error.read()[-2000:]

    def command(self, method, params, seconds=60):
        """Sends one command and gives its result; anything else that comes meanwhile (an answer
        to a command given up on, an event) passes."""
        self.next_id += 1
        asked = self.next_id
        self.socket.settimeout(seconds)
        self.socket.send(json.dumps({'id': asked, 'method': method, 'params': params}))
        while True:
            try:
                answer = json.loads(self.socket.recv())
            except websocket.WebSocketTimeoutException:
                raise TimeoutException('%s took more than %d s' % (method, seconds))
            if answer.get('id') != asked:
                self.note(answer)
                continue
            if answer['type'] == 'success':
                return answer['result']
            error, message = answer.get('error'), answer.get('message', '')
            raise {'no such node': StaleElementReferenceException,
                   'no such frame': NoSuchWindowException,
                   'no such element': NoSuchElementException}.get(
                       error, WebDriverException)('%s: %s: %s' % (method, error, message))

    def note(self, message):
        """Keeps count of the tab's navigations under way from BiDi's events."""
        params = message.get('params', {})
        if params.get('context') != self.context:
            return
        if message.get('method') == NAVIGATION_STARTED:
            self.navigations.add(params.get('navigation'))
        elif message.get('method') in NAVIGATION_ENDED:
            self.navigations.discard(params.get('navigation'))

    def settle(self, seconds=60):
        """Waits while a navigation of the tab is under way (a reload the page asked for), as
        Selenium's driver does before its next command: a script runs in the new page."""
        while select.select([self.socket.sock], [], [], 0)[0]:
            self.note(json.loads(self.socket.recv()))
        self.socket.settimeout(seconds)
        while self.navigations:
            try:
                self.note(json.loads(self.socket.recv()))
            except websocket.WebSocketTimeoutException:
                raise TimeoutException('the page did not load in %d s' % seconds)

    def call(self, function, arguments=(), promise=False, seconds=60):
        """Calls a function in the page's own scripts (not a sandbox) with BiDi's arguments."""
        self.settle()
        done = self.command('script.callFunction', {
            'functionDeclaration': function, 'arguments': list(arguments),
            'target': {'context': self.context}, 'awaitPromise': promise,
            'resultOwnership': 'none'}, seconds)
        if done['type'] == 'exception':
            details = done['exceptionDetails']
            if 'purnakka-script-timeout' in details.get('text', ''):
                raise TimeoutException('the script did not finish in %d s' % self.script_timeout)
            raise JavascriptException(details.get('text', 'the script failed'))
        return remote_value(done['result'], self)

    # Selenium's WebDriver, as far as the tests use it.

    def execute_script(self, script, *arguments):
        return self.call("""function (given) {
          return (function () {\n%s\n}).apply(window, JSON.parse(given));
        }""" % script, [{'type': 'string', 'value': json.dumps(arguments)}])

    def execute_async_script(self, script, *arguments):
        """The script ends by calling its last argument, as Selenium's asynchronous ones."""
        return self.call("""function (given, milliseconds) {
          return new Promise(function (resolve, reject) {
            const timer = setTimeout(function () {
              reject(new Error('purnakka-script-timeout'));
            }, milliseconds);
            const done = function (value) { clearTimeout(timer); resolve(value); };
            (function () {\n%s\n}).apply(window, JSON.parse(given).concat([done]));
          });
        }""" % script, [{'type': 'string', 'value': json.dumps(arguments)},
                        {'type': 'number', 'value': self.script_timeout * 1000}],
            promise=True, seconds=self.script_timeout + 30)

    def set_script_timeout(self, seconds):
        self.script_timeout = seconds

    def find_element(self, by, value):
        find = {'id': 'document.getElementById(what)',
                'css selector': 'document.querySelector(what)',
                'xpath': 'document.evaluate(what, document, null, '
                         'XPathResult.FIRST_ORDERED_NODE_TYPE, null).singleNodeValue'}[by]
        found = self.call('(what) => %s' % find, [{'type': 'string', 'value': value}])
        if found is None:
            raise NoSuchElementException('no element %s %r' % (by, value))
        return found

    @property
    def title(self):
        return self.execute_script('return document.title')

    @property
    def current_url(self):
        return self.execute_script('return location.href')

    def get(self, url):
        self.command('browsingContext.navigate',
                     {'context': self.context, 'url': url, 'wait': 'complete'})

    def refresh(self):
        self.command('browsingContext.reload', {'context': self.context, 'wait': 'complete'})

    def quit(self, seconds=30):
        """Closes the browser and waits for it to end; kills it when it does not."""
        try:
            self.command('browser.close', {}, seconds)
        except (WebDriverException, OSError, websocket.WebSocketException):
            pass
        try:
            self.socket.close()
            self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    # What BiDi gives beside Selenium's calls.

    def perform(self, sources):
        self.settle()
        self.command('input.performActions', {'context': self.context, 'actions': sources})

    def type(self, *keys, held=None):
        """Presses and lets go each character of `keys` (Selenium's Keys included) in turn, with
        the key `held` held down over them all."""
        actions = [{'type': 'keyDown', 'value': held}] if held else []
        for character in ''.join(keys):
            actions += [{'type': 'keyDown', 'value': character},
                        {'type': 'keyUp', 'value': character}]
        if held:
            actions.append({'type': 'keyUp', 'value': held})
        self.perform([{'type': 'key', 'id': 'keyboard', 'actions': actions}])

    def set_viewport(self, width, height):
        """The page's room (innerWidth, innerHeight) that big, whatever the window's size; it
        lasts over reloads and navigations."""
        self.command('browsingContext.setViewport', {
            'context': self.context, 'viewport': {'width': width, 'height': height}})

    def add_preload_script(self, source):
        """`source` runs in every document from now on before the page's own scripts."""
        self.command('script.addPreloadScript',
                     {'functionDeclaration': '() => {\n%s\n}' % source})


# What a profile keeps of the Firefox that last ran on it: its lock, and the session it would
# take up again.
LAST_RUN = ('lock', '.parentlock', 'sessionstore.jsonlz4', 'sessionstore-backups',
            'sessionCheckpoints.json')

started_profile = None


def write_preferences(profile, preferences):
    with open(os.path.join(profile, 'user.js'), 'w') as file:
        for name, value in preferences.items():
            file.write('user_pref(%s, %s);\n' % (json.dumps(name), json.dumps(value)))


def copy_started_profile(to):
    """Makes `to` a profile that Firefox has started on once and closed, which has seen no page.
    On an empty profile Firefox spends seconds making its databases and compiling its own
    scripts, and it stays busy after its start, each test the slower for it. The first copy
    makes it, once for all."""
    global started_profile
    if started_profile is None:
        folder = tempfile.mkdtemp(prefix='purnakka-firefox-started-')
        atexit.register(shutil.rmtree, folder, True)
        profile = os.path.join(folder, 'profile')
        os.mkdir(profile)
        write_preferences(profile, PREFERENCES)
        home = os.path.join(folder, 'home')
        os.mkdir(home)
        BidiDriver(profile, os.path.join(folder, 'firefox.log'), home).quit()
        started_profile = profile
    shutil.copytree(started_profile, to, symlinks=True, ignore=lambda _, names: [
        name for name in names if name in LAST_RUN])


class FirefoxBrowser(Browser):
    """A headless Firefox with a profile of its own that has seen no page (its own stored record),
    in place of Chromium's `Browser`, with the same choices: `metrics`, a touch screen of that
    size (`touch` alone, of 800 x 700), its clicks a finger's taps; `blocked` site data;
    `no_locks` and `no_jspi`. The tab's lifecycle and a second tab are Chromium's here."""

    def __init__(self, touch=False, metrics=None, blocked=False, no_locks=False, no_jspi=False,
                 profile=None):
        if touch and not metrics:
            metrics = {'width': 800, 'height': 700}
        self.metrics = metrics
        self.folder = tempfile.mkdtemp(prefix='purnakka-firefox-')
        self.profile = profile or os.path.join(self.folder, 'profile')
        self.own_profile = profile is None
        if self.own_profile:
            copy_started_profile(self.profile)
            write_preferences(self.profile, dict(
                PREFERENCES, **(TOUCH_SCREEN if metrics else {}),
                **(SITE_DATA_BLOCKED if blocked else {})))
        self.no_locks = no_locks
        self.no_jspi = no_jspi
        self.start()

    def start(self):
        home = os.path.join(self.folder, 'home')
        os.makedirs(home, exist_ok=True)
        self.driver = BidiDriver(self.profile, os.path.join(self.folder, 'firefox.log'), home,
                                 touch=self.metrics is not None)
        if self.metrics:
            self.viewport(self.metrics['width'], self.metrics['height'])
        self.take_apis_away()

    def viewport(self, width, height):
        self.driver.set_viewport(width, height)

    def run_before_pages(self, source):
        self.driver.add_preload_script(source)

    def app_errors(self):
        return None

    def send(self, *keys, pause=1.0):
        self.driver.type(*keys)
        time.sleep(pause)

    def send_with(self, modifier, *keys, pause=1.0):
        self.driver.type(*keys, held=modifier)
        time.sleep(pause)

    def close(self):
        self.driver.quit()
        # A content process may outlive the browser by a moment, still writing to the profile.
        for _ in range(40):
            shutil.rmtree(self.folder, ignore_errors=True)
            if not os.path.exists(self.folder):
                return
            time.sleep(0.25)
        shutil.rmtree(self.folder)
