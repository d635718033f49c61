#!/usr/bin/python3
"""The page as a player's app, in a real headless Chromium: no link can change the record it
keeps, it plays with site data blocked, offline after one visit (each file downloaded once) and
on a phone held either way (its controls as the player sets them, its menus inside the screen),
it speaks Finnish and English, exports, imports and resets the record, shows its loading, its
pause and its end, pauses when the player goes away, takes the largest picture of whole pixels,
and is served compressed and answers 304 for what the browser has.

Usage: page_app_test.py SITEDIR NATIVE_PURNAKKA SOURCEDIR [unittest arguments]
"""
import gzip
import json
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest
import urllib.error
import urllib.parse
import urllib.request

from browser_support import (NATIVE, SHIPPED, SITE, SOURCE, Browser, Site, SiteTest, main,
                             record_bytes, run_native, wait_until_replaced)
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support import expected_conditions
from selenium.webdriver.support.ui import WebDriverWait

# A record unlike the shipped one, as a player's record after some games.
PLAYERS_RECORD = record_bytes('Pelaaja', 0, 77)
with open(os.path.join(SITE, 'icon-32.png'), 'rb') as icon:
    ICON = icon.read()


# Where things are on the page: each selector's first element's box (None when not shown), the
# window's room, and whether the page scrolls either way. The box is in hundredths of a pixel:
# Firefox lays out in sixtieths of one, and two edges at one place may come a hundred-thousandth
# apart.
PLACES = """
  const box = function (selector) {
    const e = document.querySelector(selector);
    if (!e || !e.getClientRects().length) return null;
    const r = e.getBoundingClientRect();
    const near = (v) => Math.round(v * 100) / 100;
    return {left: near(r.left), right: near(r.right), top: near(r.top), bottom: near(r.bottom),
            width: near(r.width), height: near(r.height)};
  };
  const seen = {width: innerWidth, height: innerHeight,
                scrolls: document.scrollingElement.scrollHeight > innerHeight,
                scrollsSideways: document.scrollingElement.scrollWidth > innerWidth};
  for (const selector of arguments[0]) seen[selector] = box(selector);
  return seen;
"""


def places(browser, *selectors):
    return browser.driver.execute_script(PLACES, list(selectors))


def tap(browser, selector):
    browser.driver.find_element('css selector', selector).click()


def readme_share_links():
    """The ?args= of every link to the page in the README."""
    with open(os.path.join(SOURCE, 'README.md'), encoding='utf-8') as readme:
        text = readme.read()
    return [urllib.parse.unquote(found) for found in
            re.findall(r'index\.html\?args=([^`\s)]+)', text)]


def writing_options():
    """Every option of --help that names a file, save the two that only read one."""
    done = subprocess.run([NATIVE, '--help'], capture_output=True, text=True, check=True)
    found = re.findall(r'^\s+(--[a-z-]+) [^ ]*FILE', done.stdout, re.MULTILINE)
    return set(found) - {'--input', '--timedemo'}


class PageAppTest(SiteTest):
    def test_no_link_changes_the_record_the_page_keeps(self):
        # Every option that writes a file, aimed at the record, as a name and as the stored
        # folder's path; and the README's share links. Each runs; the record stays byte for byte.
        browser = self.browser
        browser.play_with_record(self.site, PLAYERS_RECORD)
        links = [
            ('--headless --input tests/data/password-game.txt', 'Data.dat'),
            ('--headless --input tests/data/password-game.txt --data Data.dat', 'Data.dat'),
            # The stored folder is not there at all for a link's run.
            ('--headless --input tests/data/password-game.txt --data /play/Data.dat', None),
            ('--headless --input tests/data/password-game.txt --user-record', 'Data.dat'),
            ('--headless --frames 900 --record Data.dat', 'Data.dat'),
            ('--headless --frames 900 --trace Data.dat', None),
            ('--headless --frames 900 --frame-hashes Data.dat', 'Data.dat'),
            ('--headless --frames 900 --frame-hashes /play/Data.dat', None),
            ('--headless --frames 900 --screenshot 10:Data.dat', 'Data.dat'),
            ('--headless --frames 900 --config Data.dat', None),
        ] + [(link, None) for link in readme_share_links()]
        tried = {word for link, _ in links for word in link.split() if word.startswith('--')}
        self.assertLessEqual(writing_options(), tried)
        self.assertTrue(readme_share_links())
        for link, offered in links:
            # Each in a tab of its own, the one before closed, so that no renderer gathers what
            # every run leaves behind (some 4 MB a run; the atlas sheets once took the renderer
            # past 500 MB): a tab's memory goes with it.
            last = browser.new_tab()
            browser.driver.switch_to.window(last)
            browser.driver.close()
            browser.driver.switch_to.window(browser.driver.window_handles[0])
            browser.open(self.site, link)
            browser.wait_for_exit(60)
            self.assertEqual(browser.stored_record(), PLAYERS_RECORD, link)
            if offered:
                self.assertIn(offered, browser.offered_names(), link)
        # A live run given by a link, ended on the title screen.
        browser.play(self.site, '--seed 3 --record game.txt --config /play/Data.dat')
        browser.skip_the_story()
        browser.send(Keys.ESCAPE, pause=0)
        self.assertEqual(browser.wait_for_exit(30), 'exit 0')
        self.assertEqual(browser.stored_record(), PLAYERS_RECORD)
        self.assertIn('game.txt', browser.offered_names())
        # And the page's own play still has the record.
        browser.play(self.site)
        browser.catch_downloads()
        browser.record_button('export').click()
        self.assertEqual(browser.downloads(1), [('Data.dat', PLAYERS_RECORD)])

    def test_a_links_outputs_are_offered_for_download(self):
        game = 'tests/data/password-game.txt'
        native_trace = run_native(['--headless', '--input', os.path.join(SOURCE, game),
                                   '--trace', '-'])[0]
        browser = self.browser
        browser.open(self.site, '--headless --input ' + game + ' --trace run.trace')
        self.assertEqual(browser.wait_for_exit(), 'exit 0')
        self.assertTrue(browser.driver.find_element('id', 'ended').is_displayed())
        offered = dict(browser.offered())
        self.assertEqual(sorted(offered), ['Data.dat', 'run.trace'])
        self.assertEqual(offered['run.trace'], native_trace.encode())

    def test_a_game_of_the_pages_own_play_is_kept_and_survives_a_reload(self):
        browser = self.browser
        browser.run_before_pages("""
          window.persistAsked = 0;
          const persist = navigator.storage.persist.bind(navigator.storage);
          navigator.storage.persist = function () { ++window.persistAsked; return persist(); };
        """)
        browser.play(self.site)
        browser.skip_the_story()
        self.assertEqual(browser.stored_record(), SHIPPED)
        browser.play_a_short_game()
        played = browser.wait_for_stored_record(unlike=SHIPPED)
        # The game's minutes were added to the total of the shipped record (4.25).
        self.assertEqual(played.split(b'\r\n')[:8], SHIPPED.split(b'\r\n')[:8])
        self.assertGreater(float(played.split(b'\r\n')[8]), 4.25)
        self.assertEqual(browser.driver.execute_script('return window.persistAsked'), 1)
        browser.driver.refresh()
        browser.wait_for_frames()
        browser.catch_downloads()
        browser.record_button('export').click()
        self.assertEqual(browser.downloads(1), [('Data.dat', played)])

    def test_import_takes_a_record_refuses_anything_else_and_reset_asks_first(self):
        browser = self.browser
        driver = browser.driver
        browser.play(self.site)
        WebDriverWait(driver, 30).until(lambda d: browser.stored_record() == SHIPPED)
        foreign = [
            ('a picture', ICON),
            ('an empty file', b''),
            ('a record cut short', PLAYERS_RECORD[:40]),
            ('a record with LF lines', PLAYERS_RECORD.replace(b'\r\n', b'\n')),
            ('a word for a number', PLAYERS_RECORD.replace(b' 77 ', b'lots')),
        ]
        for name, data in foreign:
            with tempfile.NamedTemporaryFile(suffix='.dat') as file:
                file.write(data)
                file.flush()
                browser.import_record(file.name)
                WebDriverWait(driver, 10).until(
                    lambda d: 'Ei tuotu' in browser.text('message'), name)
            self.assertEqual(browser.stored_record(), SHIPPED, name)
            driver.execute_script("document.getElementById('message').textContent = ''")
        self.assertEqual(driver.title, 'Purnakka')  # the game plays on
        # A record is taken, and the game starts again with it; a name as the game writes it
        # with a comma (quoted) or a control byte of the code page (the section sign) too.
        quoted = PLAYERS_RECORD.replace(b'Pelaaja', b'"Pelaaja, toinen"')
        section = PLAYERS_RECORD.replace(b'Pelaaja', b'Pel\x15aaja')
        for record in (quoted, section, PLAYERS_RECORD):
            with tempfile.NamedTemporaryFile(suffix='.dat') as file:
                file.write(record)
                file.flush()
                browser.import_record(file.name)
                WebDriverWait(driver, 30).until(lambda d: browser.stored_record() == record)
            browser.wait_for_frames()
            self.assertIn('on nyt sinun', browser.text('notice'))
        # Reset asks first: dismissed, nothing changes; accepted, the shipped record is back.
        for accept in (False, True):
            browser.record_button('reset').click()
            alert = WebDriverWait(driver, 10).until(expected_conditions.alert_is_present())
            alert.accept() if accept else alert.dismiss()
            time.sleep(1.0)
            self.assertEqual(browser.stored_record(), SHIPPED if accept else PLAYERS_RECORD)

    def test_with_site_data_blocked_the_page_plays_and_says_the_record_is_not_kept(self):
        browser = self.use_browser(blocked=True)
        browser.play(self.site)
        self.assertIn('Ennätystä ei säilytetä', browser.text('storage'))
        self.assertIn('sivuston tiedot on estetty', browser.text('storage'))
        browser.skip_the_story()
        browser.play_a_short_game()
        time.sleep(6.0)  # the game ends and its record is written, in memory only
        self.assertEqual(browser.text('message'), '')
        self.assertEqual(browser.driver.title, 'Purnakka')
        frames = browser.frames()
        time.sleep(1.0)
        self.assertGreater(browser.frames(), frames)  # the title screen goes on
        browser.catch_downloads()
        browser.record_button('export').click()
        record = dict(browser.downloads(1))['Data.dat']
        self.assertGreater(float(record.split(b'\r\n')[8]), 4.25)
        # The language is carried by the address when nothing can be kept.
        browser.driver.find_element('id', 'language').click()
        WebDriverWait(browser.driver, 30).until(lambda d: '--lang' in d.current_url)
        self.assertEqual(browser.driver.find_element('id', 'language').text, 'Suomeksi')

    def test_the_page_speaks_finnish_and_english_by_choice(self):
        # Each of the page's texts in both languages, and unlike in the two; a few as the player
        # sees them; and the ended screen.
        words = """
          const found = {lang: document.documentElement.lang};
          for (const e of document.querySelectorAll('[data-text]')) {
            found[e.dataset.text] = e.textContent;
          }
          for (const [name, attribute] of [['title', 'title'], ['label', 'aria-label'],
                                           ['placeholder', 'placeholder']]) {
            for (const e of document.querySelectorAll('[data-' + name + ']')) {
              found[e.dataset[name] + ' (' + name + ')'] = e.getAttribute(attribute);
            }
          }
          return found;
        """
        browser = self.browser
        driver = browser.driver
        # Every row of the table in both, with the same values to fill in.
        browser.play(self.site)
        rows = browser.run_async("""
          const done = arguments[arguments.length - 1];
          import('./page_texts.js').then(function (texts) { done(texts.rows); });
        """)
        for name, (finnish, english) in rows.items():
            self.assertTrue(finnish and english, name)
            self.assertEqual(sorted(re.findall(r'\{[0-9]\}', finnish)),
                             sorted(re.findall(r'\{[0-9]\}', english)), name)
        seen = {}
        for language, args, shown in (
                ('fi', None, {'fullscreen': 'Koko näyttö', 'record': 'Ennätys',
                              'language': 'In English', 'glance': 'Välilyönti: pelaa',
                              'ended-text': 'Peli on päättynyt.', 'again': 'Pelaa uudelleen'}),
                ('en', '--lang en', {'fullscreen': 'Full screen', 'record': 'Record',
                                     'language': 'Suomeksi', 'glance': 'Space: play',
                                     'ended-text': 'The game has ended.',
                                     'again': 'Play again'})):
            browser.play(self.site, args)
            seen[language] = driver.execute_script(words)
            self.assertEqual(seen[language]['lang'], language)
            browser.skip_the_story()
            ended = {}
            for element in ('fullscreen', 'language', 'glance'):
                ended[element] = browser.text(element)
            ended['record'] = driver.find_element('css selector', '#record summary').text
            browser.send(Keys.ESCAPE, pause=0)
            browser.wait_for_exit(30)
            for element in ('ended-text', 'again'):
                ended[element] = browser.text(element)
            for element, text in shown.items():
                self.assertIn(text, ended[element], (language, element))
        self.assertEqual(set(seen['fi']), set(seen['en']))
        for name in seen['fi']:
            self.assertNotEqual(seen['fi'][name], seen['en'][name], name)

    def test_the_ended_game_says_so_and_plays_again_but_no_key_for_the_game_presses_it(self):
        browser = self.browser
        driver = browser.driver
        browser.play(self.site)
        browser.skip_the_story()
        browser.send(Keys.ESCAPE, pause=0)  # Escape on the title ends the program
        self.assertEqual(browser.wait_for_exit(30), 'exit 0')
        ended = driver.find_element('id', 'ended')
        self.assertTrue(ended.is_displayed())
        self.assertIn('Peli on päättynyt.', ended.text)
        # The player's next key, a space meant to start a game, presses no button of the page.
        browser.send(Keys.SPACE, Keys.ENTER, pause=1.0)
        self.assertEqual(driver.title, 'exit 0')
        self.assertTrue(ended.is_displayed())
        # Tab reaches Play again, and Enter presses it.
        browser.send(Keys.TAB, pause=0.3)
        self.assertEqual(driver.execute_script('return document.activeElement.id'), 'again')
        browser.send(Keys.ENTER, pause=0)
        browser.wait_for_frames()
        self.assertEqual(browser.driver.title, 'Purnakka')
        self.assertFalse(browser.driver.find_element('id', 'ended').is_displayed())

    def reloaded_offline_plays(self):
        """The page loaded again, its server stopped, plays a short game and stores its record
        without a word."""
        browser = self.browser
        browser.driver.refresh()
        browser.wait_for_frames()
        browser.skip_the_story()
        browser.play_a_short_game()
        browser.wait_for_stored_record(unlike=SHIPPED)
        self.assertEqual(browser.text('message'), '')

    def test_the_page_installs_and_after_one_visit_starts_and_plays_offline(self):
        site = Site()
        try:
            browser = self.browser
            driver = browser.driver
            browser.play(site)
            with open(os.path.join(SITE, 'site.json'), encoding='utf-8') as file:
                files = set(json.load(file)['files']) | {'site.json'}
            WebDriverWait(driver, 60, poll_frequency=0.5).until(
                lambda d: set(browser.offline_files()) == files)
            # The browser would install it as an app: manifest, icons and worker are in order
            # (Firefox installs none).
            app_errors = browser.app_errors()
            if app_errors is not None:
                self.assertEqual(app_errors, ([], []))
            site.stop()
            with self.assertRaises(OSError):
                urllib.request.urlopen(site.address + 'index.html', timeout=5)
            self.reloaded_offline_plays()
        finally:
            site.close()

    def test_a_first_visit_downloads_each_file_once_and_a_reload_downloads_nothing(self):
        # With the offline copy (its worker takes what the page has just fetched from the
        # browser's cache), and where site data is blocked and there is no worker (each file
        # asked about again, and answered that it is current).
        with open(os.path.join(SITE, 'site.json'), encoding='utf-8') as file:
            files = set(json.load(file)['files']) | {'site.json'}
        for worker in (True, False):
            site = Site()
            try:
                browser = self.use_browser(blocked=not worker)
                browser.play(site)
                if worker:
                    WebDriverWait(browser.driver, 60, poll_frequency=0.5).until(
                        lambda d: set(browser.offline_files()) == files)
                else:
                    time.sleep(2.0)
                downloads = [path for path, status in site.answers() if status == 200]
                self.assertEqual(sorted(set(downloads)), sorted(downloads), worker)
                if worker:
                    self.assertEqual(set(downloads), {'/' + name for name in files} |
                                     {'/service-worker.js'})
                browser.driver.refresh()
                browser.wait_for_frames()
                time.sleep(2.0)
                self.assertEqual([a for a in site.answers() if a[1] != 304], [], worker)
            finally:
                site.close()

    def test_touch_a_phone_held_either_way_shows_a_big_picture_and_fire_under_the_thumb(self):
        # Every button a touch target of 44 px each way; on its side a prompt moves nothing, and
        # upright the picture sits at the top with the field shown only at a prompt.
        targets = """
          return Array.from(document.querySelectorAll('#bar button, #bar summary, #touch button'))
            .filter(e => e.getClientRects().length).map(function (e) {
              const r = e.getBoundingClientRect();
              return [e.id || e.textContent, Math.round(r.width), Math.round(r.height)];
            }).filter(t => t[1] < 44 || t[2] < 44);
        """
        for width, height in ((844, 390), (740, 360), (915, 412), (390, 844), (360, 740)):
            browser = self.use_browser(metrics={'width': width, 'height': height})
            browser.play(self.site)
            seen = places(browser, '#canvas', '#touch .pad', '#touch .keys', '#touch .fire',
                          '#typed')
            canvas, pad, keys, fire = (seen[s] for s in ('#canvas', '#touch .pad', '#touch .keys',
                                                          '#touch .fire'))
            size = '%d x %d' % (width, height)
            self.assertFalse(seen['scrolls'] or seen['scrollsSideways'], size)
            self.assertLessEqual(fire['bottom'], height, size)
            self.assertGreaterEqual(fire['right'], 0.8 * width, size)
            self.assertEqual(browser.driver.execute_script(targets), [], size)
            self.assertIsNone(seen['#typed'], size)
            if width > height:
                # On its side: the picture keeps most of the height, the pad on its left, the
                # keys on its right.
                self.assertGreaterEqual(canvas['height'], 0.7 * height, size)
                self.assertLessEqual(pad['right'], canvas['left'], size)
                self.assertGreaterEqual(keys['left'], canvas['right'], size)
                tap(browser, '#touch .escape')
                time.sleep(1.0)
                tap(browser, '#touch .escape')
                time.sleep(1.5)
                tap(browser, '#touch .enter')
                browser.wait_for_prompt()
                at_prompt = places(browser, '#canvas', '#typed')
                self.assertEqual(at_prompt['#canvas'], canvas, size)
                self.assertIsNotNone(at_prompt['#typed'], size)
                self.assertFalse(at_prompt['scrolls'] or at_prompt['scrollsSideways'], size)
            else:
                # Upright: the picture at the top, the controls below it, fire at the bottom
                # right.
                self.assertLess(canvas['top'], 1, size)
                self.assertGreaterEqual(pad['top'], canvas['bottom'], size)
                self.assertGreaterEqual(fire['bottom'], 0.75 * height, size)

    def test_touch_controls_grow_shrink_and_change_hands_as_the_player_chooses_remembered(self):
        def menu_button(browser, button_id):
            if not browser.driver.execute_script(
                    "return document.getElementById('controls').open"):
                tap(browser, '#controls summary')
            tap(browser, '#' + button_id)

        for width, height in ((390, 844), (844, 390)):
            browser = self.use_browser(metrics={'width': width, 'height': height})
            size = '%d x %d' % (width, height)
            browser.play(self.site)
            fire = lambda: places(browser, '#touch .fire')['#touch .fire']
            normal = fire()
            menu_button(browser, 'bigger')
            bigger = fire()
            self.assertGreater(bigger['height'], normal['height'], size)
            menu_button(browser, 'left-handed')
            browser.driver.refresh()
            browser.wait_for_frames()
            seen = places(browser, '#touch .fire', '#touch .pad', '#canvas')
            left = seen['#touch .fire']
            self.assertFalse(seen['scrolls'] or seen['scrollsSideways'], size)
            self.assertEqual(left['height'], bigger['height'], size)  # remembered
            self.assertLessEqual(left['left'], 0.2 * width, size)
            self.assertGreaterEqual(seen['#touch .pad']['right'], 0.8 * width, size)
            if width > height:
                self.assertGreaterEqual(seen['#touch .pad']['left'], seen['#canvas']['right'],
                                        size)
            for _ in range(3):
                menu_button(browser, 'smaller')
            smaller = fire()
            self.assertLess(smaller['width'], normal['width'], size)
            self.assertGreaterEqual(min(smaller['width'], smaller['height']), 44, size)
            self.assertEqual(browser.driver.find_element('id', 'smaller').get_attribute('disabled'),
                             'true', size)
            menu_button(browser, 'left-handed')
            browser.driver.refresh()
            browser.wait_for_frames()
            self.assertGreaterEqual(fire()['right'], 0.8 * width, size)

    def test_touch_the_record_menu_stays_inside_a_phone_and_a_tap_outside_or_esc_closes_it(self):
        browser = self.use_browser(metrics={'width': 390, 'height': 844})
        driver = browser.driver
        browser.play(self.site, '--seed 3 --record -')
        is_open = lambda: driver.execute_script("return document.getElementById('record').open")
        keys = lambda: [e for e in self.recorded() if e.startswith('key ')]
        for close in ('a tap on the picture', 'Esc'):
            tap(browser, '#record summary')
            seen = places(browser, '#record .menu', '#bar')
            menu = seen['#record .menu']
            self.assertGreaterEqual(menu['left'], 0, close)
            self.assertLessEqual(menu['right'], 390, close)
            self.assertLessEqual(menu['bottom'], seen['#bar']['top'], close)  # not over the bar
            self.assertFalse(seen['scrollsSideways'], close)
            if close == 'Esc':
                browser.send(Keys.ESCAPE, pause=0.5)
            else:
                tap(browser, '#canvas')
            self.assertFalse(is_open(), close)
        self.assertEqual(keys(), [])  # that Esc closed the menu and only that
        browser.send(Keys.ESCAPE, pause=0.5)
        self.assertEqual(keys(), ['key escape'])

    def test_a_links_run_says_that_it_keeps_no_record_where_the_pages_own_play_keeps_it(self):
        browser = self.browser
        for args, state, export in (
                ('--seed 3', 'Linkin ajo ei säilytä mitään', False),
                (None, 'Ennätyksesi säilyy tässä selaimessa.', True)):
            browser.play(self.site, args)
            WebDriverWait(browser.driver, 10).until(
                lambda d: state in browser.text('record-state'), args)
            self.assertEqual(browser.record_button('export').is_enabled(), export, args)

    def test_long_errors_of_a_link_wrap_inside_the_window(self):
        name = 'tests/data/' + 'a' * 300 + '.txt'
        for metrics in (None, {'width': 390, 'height': 844}):
            browser = self.use_browser(metrics=metrics)
            browser.open(self.site, '--headless --input ' + name)
            browser.wait_for_exit(30)
            self.assertIn(name, browser.text('message'))
            self.assertFalse(places(browser)['scrollsSideways'], metrics)

    def test_loading_shows_its_progress_and_a_damaged_program_asks_for_a_reload(self):
        browser = self.browser
        driver = browser.driver
        # At 400 kbit/s the files take seconds: the page counts them in.
        driver.set_network_conditions(offline=False, latency=20, download_throughput=50000,
                                      upload_throughput=50000)
        browser.open(self.site)
        shown = []
        deadline = time.time() + 60
        while time.time() < deadline and driver.title == 'Purnakka':
            text = browser.text('loading')
            if not text and shown:
                break
            found = re.search(r'Peliä ladataan: ([0-9]+) %', text)
            if found:
                shown.append(int(found.group(1)))
            time.sleep(0.1)
        self.assertTrue([p for p in shown if 0 < p < 100], shown)
        self.assertEqual(shown, sorted(shown))
        browser.wait_for_frames()

        def cut(folder):
            path = os.path.join(folder, 'purnakka.wasm')
            with open(path, 'rb') as file:
                program = file.read()
            with open(path, 'wb') as file:
                file.write(program[:len(program) // 2])

        def damage(folder):
            path = os.path.join(folder, 'purnakka.wasm')
            with open(path, 'r+b') as file:
                file.seek(100000)
                file.write(b'damage')

        def without_site_json(change):
            def changed(folder):
                change(folder)
                os.remove(os.path.join(folder, 'site.json'))
            return changed

        for name, change in (('cut', cut), ('damaged', damage),
                             ('cut, and no site.json', without_site_json(cut))):
            def without_copies(folder, change=change):
                change(folder)
                for ext in ('.gz', '.br'):
                    os.remove(os.path.join(folder, 'purnakka.wasm' + ext))
            site = Site(change=without_copies)
            try:
                browser = self.use_browser(Browser)
                browser.open(site)
                self.assertEqual(browser.wait_for_exit(30), 'exit abort', name)
                message = browser.text('message')
                self.assertIn('saapui katkenneena tai vioittuneena', message, name)
                self.assertIn('Lataa sivu uudelleen', message, name)
                self.assertNotIn('CompileError', message, name)
                browser.driver.find_element(
                    'xpath', '//div[@id="message"]/button[text()="Lataa uudelleen"]')
            finally:
                site.close()

    def test_the_pause_shows_going_away_pauses_and_a_hidden_page_does_no_work(self):
        # The pause is said under the picture, with how to go on; the picture stays the game's.
        browser = self.browser
        driver = browser.driver
        browser.play(self.site, '--seed 3 --record -')
        browser.skip_the_story()
        self.assertIn('Välilyönti: pelaa', browser.text('glance'))  # the title's keys
        browser.send(Keys.SPACE, pause=1.5)  # a game
        browser.send(Keys.SPACE, pause=1.0)  # the level's introduction skipped: play
        keys = lambda: [e for e in self.recorded() if e.startswith('key ')]
        self.assertEqual(keys(), ['key escape', 'key escape', 'key space', 'key space'])
        in_play = browser.text('glance')
        self.assertIn('Nuolet: tähtäys', in_play)
        here = driver.current_window_handle
        for away in ('P', 'a tab in front', 'the focus lost'):
            browser.count_frames()
            if away == 'P':
                browser.send('p', pause=0)
            elif away == 'a tab in front':
                driver.switch_to.new_window('tab')
                time.sleep(2.0)
                driver.close()
                driver.switch_to.window(here)
                self.assertEqual(driver.execute_script('return window.framesHidden'), 0)
            else:
                # A headless browser has no other window to give the focus to: the page is told
                # as the browser tells it.
                driver.execute_script("window.dispatchEvent(new FocusEvent('blur'))")
                time.sleep(2.0)
                driver.execute_script("window.dispatchEvent(new FocusEvent('focus'))")
            time.sleep(1.0)
            self.assertEqual(keys()[-1], 'key p', away)
            frames = browser.frames()
            time.sleep(1.0)
            self.assertEqual(browser.frames(), frames, away)  # still in the pause
            self.assertEqual(browser.text('glance'), 'Peli on tauolla. Jatka painamalla P.', away)
            seen = places(browser, '#glance', '#canvas')
            self.assertGreaterEqual(seen['#glance']['top'], seen['#canvas']['bottom'], away)
            browser.send('p', pause=1.0)
            self.assertGreater(browser.frames(), frames + 10, away)
            self.assertEqual(browser.text('glance'), in_play, away)
        self.assertEqual(keys()[4:], ['key p'] * 6)

    def test_touch_the_pause_shows_and_a_tap_on_the_picture_goes_on(self):
        browser = self.use_browser(metrics={'width': 390, 'height': 844})
        browser.play(self.site, '--seed 3 --record -')
        for key, pause in (('escape', 1.0), ('escape', 1.5), ('fire', 1.5), ('fire', 1.0),
                           ('pause', 1.0)):
            tap(browser, '#touch .' + key)
            time.sleep(pause)
        frames = browser.frames()
        time.sleep(1.0)
        self.assertEqual(browser.frames(), frames)
        self.assertEqual(browser.text('glance'),
                         'Peli on tauolla. Jatka napauttamalla kuvaa tai P:tä.')
        tap(browser, '#canvas')
        time.sleep(1.0)
        self.assertGreater(browser.frames(), frames + 10)
        self.assertIn('Nuolet: tähtäys', browser.text('glance'))
        keys = [e for e in self.recorded() if e.startswith('key ')]
        self.assertEqual(keys[-2:], ['key p', 'key p'])

    def test_whole_pixels_take_the_largest_picture_that_fits_and_are_remembered(self):
        # In the window's room less the line and the bar under the picture (under 100 px): the
        # 4:3 shape (page pixels 1.2 times as tall as wide) where it fits, else as near it as
        # fits, square pixels if need be.
        browser = self.browser
        driver = browser.driver
        size = """
          const r = document.getElementById('canvas').getBoundingClientRect();
          return [r.width, r.height];
        """
        browser.play(self.site)
        driver.find_element('id', 'whole').click()
        for window, picture in (((1280, 800), [960, 600]), ((700, 520), [640, 400]),
                                ((1700, 1400), [1600, 1200]), ((1700, 1100), [1600, 1000])):
            browser.viewport(*window)
            time.sleep(0.5)
            self.assertEqual(driver.execute_script(size), picture, window)
        driver.find_element('id', 'whole').click()
        fitted = driver.execute_script(size)
        driver.find_element('id', 'whole').click()
        whole = driver.execute_script(size)
        self.assertEqual((whole[0] % 320, whole[1] % 200), (0, 0), whole)
        self.assertNotEqual(whole, fitted)
        driver.refresh()
        browser.wait_for_frames()
        self.assertEqual(driver.find_element('id', 'whole').get_attribute('aria-pressed'), 'true')
        self.assertEqual(driver.execute_script(size), whole)
        driver.find_element('id', 'whole').click()
        self.assertEqual(driver.execute_script(size), fitted)

    def test_the_site_is_served_compressed_with_the_right_headers(self):
        with open(os.path.join(SITE, 'site.json'), encoding='utf-8') as file:
            names = sorted(json.load(file)['files'])
        types = {'.wasm': 'application/wasm', '.js': 'text/javascript', '.html': 'text/html',
                 '.css': 'text/css', '.json': 'application/json', '.png': 'image/png',
                 '.webmanifest': 'application/manifest+json'}
        tags = {}
        for name in names + ['site.json', 'service-worker.js']:
            def answered(headers, name=name):
                request = urllib.request.Request(self.site.address + name, headers=headers)
                try:
                    with urllib.request.urlopen(request) as answer:
                        return answer.status, answer.read()
                except urllib.error.HTTPError as error:
                    return error.code, error.read()
            with open(os.path.join(SITE, name), 'rb') as file:
                plain = file.read()
            if not name.endswith('.png'):
                self.assertTrue(os.path.exists(os.path.join(SITE, name + '.gz')), name)
                self.assertTrue(os.path.exists(os.path.join(SITE, name + '.br')), name)
            for accepted, encoding in (('br, gzip', 'br'), ('gzip, deflate', 'gzip'),
                                       ('br;q=0, gzip', 'gzip'), ('identity', None)):
                if encoding and not os.path.exists(os.path.join(SITE, name + '.' + (
                        'gz' if encoding == 'gzip' else 'br'))):
                    encoding = 'gzip' if encoding == 'br' and os.path.exists(
                        os.path.join(SITE, name + '.gz')) else None
                request = urllib.request.Request(self.site.address + name,
                                                 headers={'Accept-Encoding': accepted})
                with urllib.request.urlopen(request) as answer:
                    body = answer.read()
                    headers = answer.headers
                what = '%s (%s)' % (name, accepted)
                self.assertEqual(headers['Content-Type'], types[os.path.splitext(name)[1]], what)
                self.assertEqual(headers['Content-Encoding'], encoding, what)
                self.assertEqual(headers['Vary'], 'Accept-Encoding', what)
                # Asked again about the copy it has, a browser is told that it is current; each
                # copy has its own tag.
                tags.setdefault(name, set()).add(headers['ETag'])
                for asked in ({'If-None-Match': headers['ETag']},
                              {'If-Modified-Since': headers['Last-Modified']}):
                    self.assertEqual(answered(dict(asked, **{'Accept-Encoding': accepted})),
                                     (304, b''), (what, asked))
                self.assertEqual(answered({'Accept-Encoding': accepted,
                                           'If-None-Match': '"another"'})[0], 200, what)
                if encoding == 'br':
                    body = subprocess.run(['brotli', '-d', '-c'], input=body, check=True,
                                          capture_output=True).stdout
                elif encoding == 'gzip':
                    body = gzip.decompress(body)
                self.assertEqual(body, plain, what)
        for name, seen in tags.items():
            copies = 1 + sum(os.path.exists(os.path.join(SITE, name + e)) for e in ('.gz', '.br'))
            self.assertEqual(len(seen), copies, name)
        # The browser takes the smaller copy.
        self.browser.play(self.site)
        sizes = self.browser.driver.execute_script("""
          const e = performance.getEntriesByType('resource').find(function (r) {
            return r.name.endsWith('/purnakka.wasm');
          });
          return [e.encodedBodySize, e.decodedBodySize];
        """)
        self.assertLess(sizes[0], sizes[1] / 3, sizes)

    def test_a_links_screenshot_is_the_pictures_of_the_native_program(self):
        arguments = ['--headless', '--frames', '350', '--screenshot', '350:shot.png']
        with tempfile.TemporaryDirectory() as folder:
            shutil.copy(os.path.join(SOURCE, 'data', 'Data.dat'), folder)
            subprocess.run([NATIVE] + arguments, cwd=folder, check=True)
            shutil.copy(os.path.join(folder, 'shot.png'),
                        os.path.join(self.site.folder, 'native-shot.png'))
        browser = self.browser
        browser.open(self.site, ' '.join(arguments))
        self.assertEqual(browser.wait_for_exit(), 'exit 0')
        same = browser.driver.execute_async_script("""
          const done = arguments[arguments.length - 1];
          const offered = document.querySelector('#outputs a').href;
          const pixels = function (url) {
            return fetch(url).then(r => r.blob()).then(createImageBitmap).then(function (image) {
              const sheet = document.createElement('canvas');
              sheet.width = image.width;
              sheet.height = image.height;
              const context = sheet.getContext('2d');
              context.drawImage(image, 0, 0);
              return [image.width, image.height,
                      Array.from(context.getImageData(0, 0, image.width, image.height).data)];
            });
          };
          Promise.all([pixels(offered), pixels('native-shot.png')]).then(function (both) {
            done([both[0][0], both[0][1], both[0][2].join() === both[1][2].join(),
                  new Set(both[0][2]).size]);
          });
        """)
        self.assertEqual(same[:3], [320, 200, True])
        self.assertGreater(same[3], 2)  # not a blank picture

    def test_two_tabs_keep_the_better_best_game_and_every_minute(self):
        # Tab B reads a record that any game beats; then tab A takes a far better one and plays
        # a game. B plays a game of its own, a new best in its memory, and writes last: it reads
        # the record again under the lock, keeps A's better best game and adds its minutes to
        # A's total. With the Web Locks API, and with the page's own lease where there is none.
        low = record_bytes('Alempi', -1, 10)
        high = record_bytes('Ylempi', 5000, 20, 'persilja')
        lines = lambda record: record.split(b'\r\n')
        for no_locks in (False, True):
            browser = self.use_browser(Browser, no_locks=no_locks)
            way = 'the lease' if no_locks else 'Web Locks'
            browser.play_with_record(self.site, low)
            browser.skip_the_story()  # B has read the record
            tab_b = browser.new_tab()
            browser.play_with_record(self.site, high)
            browser.skip_the_story()
            browser.play_a_short_game()
            after_a = browser.wait_for_stored_record(unlike=high)
            self.assertEqual(lines(after_a)[:8], lines(high)[:8], way)
            self.assertGreater(float(lines(after_a)[8]), 20, way)
            browser.driver.switch_to.window(tab_b)
            browser.driver.find_element('id', 'canvas').click()
            browser.play_a_short_game()
            browser.wait_for_prompt()  # 0 points beat the -1 that B read
            browser.send('BETA', Keys.ENTER, pause=0)
            merged = browser.wait_for_stored_record(unlike=after_a)
            self.assertEqual(lines(merged)[:8], lines(high)[:8], way)
            self.assertEqual(lines(merged)[9:], lines(high)[9:], way)
            self.assertGreater(float(lines(merged)[8]), float(lines(after_a)[8]), way)

    def test_the_record_lock_holds_one_tab_at_a_time_and_a_closed_tab_lets_go(self):
        take = "purnakkaPage.takeRecord('/play/Data.dat');"
        held = lambda: self.browser.driver.execute_script('return purnakkaPage.recordHeld()')
        for no_locks in (False, True):
            browser = self.use_browser(Browser, no_locks=no_locks)
            driver = browser.driver
            way = 'the lease' if no_locks else 'Web Locks'
            browser.play(self.site)
            first = browser.new_tab()
            browser.play(self.site)
            second = browser.new_tab()
            browser.play(self.site)
            third = driver.current_window_handle
            driver.switch_to.window(first)
            driver.execute_script(take)
            WebDriverWait(driver, 10).until(lambda d: held(), way)
            driver.switch_to.window(second)
            driver.execute_script(take)
            # Held past the lease's 5 seconds, it is renewed and never stale.
            time.sleep(6.5 if no_locks else 1.5)
            self.assertFalse(held(), way)
            driver.switch_to.window(first)
            driver.execute_script('purnakkaPage.giveRecordBack()')
            driver.switch_to.window(second)
            WebDriverWait(driver, 10).until(lambda d: held(), way)
            # Its tab closed while it holds the lock, the next tab has it (the lease, once stale).
            driver.switch_to.window(third)
            driver.execute_script(take)
            driver.switch_to.window(second)
            driver.close()
            driver.switch_to.window(third)
            WebDriverWait(driver, 15).until(lambda d: held(), way)

    def test_a_new_version_is_offered_and_takes_over_whole(self):
        browser = self.browser
        driver = browser.driver
        site = Site()
        try:
            browser.play(site)
            driver.execute_async_script("""
              const done = arguments[arguments.length - 1];
              navigator.serviceWorker.ready.then(function () { done(); });
            """)
            driver.refresh()  # now the worker's page
            browser.wait_for_frames()
            # A new version of the site: page.js changed, the site put together again.
            with tempfile.TemporaryDirectory() as page:
                shutil.copytree(os.path.join(SOURCE, 'backends', 'web'), page, dirs_exist_ok=True)
                with open(os.path.join(page, 'page.js'), 'a', encoding='utf-8') as script:
                    script.write("window.newVersion = true;\n")
                subprocess.run(['/usr/bin/python3', os.path.join(page, 'make_site.py'),
                                site.folder, page, SITE, SITE], check=True,
                               capture_output=True)
            driver.refresh()
            self.assertFalse(driver.execute_script('return window.newVersion === true'))
            update = driver.find_element('id', 'update')
            WebDriverWait(driver, 30).until(lambda d: update.is_displayed())
            update.click()
            wait_until_replaced(driver, update)
            browser.wait_for_frames()
            self.assertTrue(driver.execute_script('return window.newVersion === true'))
            self.assertEqual(len(browser.run_async("""
              const done = arguments[arguments.length - 1];
              caches.keys().then(done);
            """)), 1)  # the old version's files are gone
            self.assertTrue(os.path.exists(os.path.join(site.folder, 'game.txt')))
        finally:
            site.close()

    def test_when_indexeddb_fails_the_game_plays_on_says_so_and_tries_no_more(self):
        # IndexedDB refusing at the start, or failing in the middle of play (the disk full, say).
        failing = """
          window.storageTries = 0;
          window.failStorage = function () {
            const fail = function () {
              ++window.storageTries;
              throw new DOMException('The disk is full', 'QuotaExceededError');
            };
            IDBFactory.prototype.open = fail;
            IDBDatabase.prototype.transaction = fail;
          };
        """
        for when in ('at the start', 'in play'):
            browser = self.use_browser(Browser)
            driver = browser.driver
            source = failing + ('window.failStorage();' if when == 'at the start' else '')
            driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': source})
            browser.play(self.site)
            browser.skip_the_story()
            if when == 'in play':
                self.assertEqual(browser.text('storage'), '', when)
                driver.execute_script('window.failStorage()')
            browser.play_a_short_game()
            WebDriverWait(driver, 30).until(lambda d: browser.text('storage'), when)
            self.assertIn('Ennätystä ei säilytetä', browser.text('storage'), when)
            self.assertIn('The disk is full', browser.text('storage'), when)
            self.assertEqual(browser.text('message'), '', when)  # nothing raw, no stop
            time.sleep(8.0)  # the game ends, its record written in memory: the title again
            tries = driver.execute_script('return window.storageTries')
            browser.play_a_short_game()
            time.sleep(8.0)  # and a second game
            self.assertEqual(driver.execute_script('return window.storageTries'), tries, when)
            self.assertEqual(driver.title, 'Purnakka', when)
            self.assertGreater(browser.frames(), 0, when)


if __name__ == '__main__':
    main()
