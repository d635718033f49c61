#!/usr/bin/python3
"""The game in a real headless Chromium: a recorded game replays to the native frames, typed keys,
touch buttons and a game pad reach the game, F12 downloads the picture, a fatal error shows, only
the page's own site is fetched, a frozen tab goes on, and the language switch restarts the game in
English and is remembered. What the page keeps, and the page as an installable app, are tested by
page_app_test.py.

Usage: browser_test.py SITEDIR NATIVE_PURNAKKA SOURCEDIR [unittest arguments]
"""
import os
import tempfile
import time

from browser_support import (SOURCE, Browser, SiteTest, main, run_native,
                             wait_until_replaced)
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait


class BrowserTest(SiteTest):

    def replays_the_recorded_whole_game_to_the_native_frames(self):
        script = 'tests/data/autopilot-game.txt'
        native, _ = run_native(['--headless', '--input', os.path.join(SOURCE, script),
                                '--frame-hashes', '-'])
        self.browser.open(self.site, '--headless --input ' + script + ' --frame-hashes -')
        self.assertEqual(self.browser.wait_for_exit(), 'exit 0')
        page = self.browser.stdout().splitlines()
        native = native.splitlines()
        self.assertEqual(len(page), len(native))
        for frame, (in_page, in_native) in enumerate(zip(page, native), start=1):
            self.assertEqual(in_page, in_native, 'frame %d' % frame)

    def test_the_recorded_whole_game_gives_the_native_frames(self):
        self.replays_the_recorded_whole_game_to_the_native_frames()
        self.assertEqual(self.browser.programs_fetched(), ['purnakka.js', 'purnakka.wasm'])

    def test_without_jspi_the_one_program_replays_plays_and_keeps_the_best_game(self):
        self.use_browser(Browser, no_jspi=True)
        self.replays_the_recorded_whole_game_to_the_native_frames()
        self.assertEqual(self.browser.programs_fetched(), ['purnakka.js', 'purnakka.wasm'])
        # Live play steps from the browser's frames, and a finished game waits for the record's
        # lock.
        before = self.browser.stored_record()
        self.browser.play(self.site)
        self.browser.skip_the_story()
        self.browser.play_a_short_game()
        self.browser.wait_for_stored_record(unlike=before)

    def test_the_timedemo_plays_every_frame_and_prints_its_speed(self):
        script = 'tests/data/autopilot-game.txt'
        self.browser.open(self.site, '--timedemo ' + script)
        self.assertEqual(self.browser.wait_for_exit(), 'exit 0')
        in_page = self.browser.stdout().strip()
        self.assertRegex(in_page, r'^timedemo frames=11901 seconds=[0-9.]+ fps=[0-9]+$')

    def send(self, *keys, pause=1.0):
        self.browser.send(*keys, pause=pause)

    def test_typed_keys_start_a_game_and_fire_a_shot_that_shows(self):
        # Yellow (the palette's colour 14) shows nowhere in the first level until the gun fires.
        watcher = """
          window.yellowSeen = 0;
          const canvas = document.getElementById('canvas');
          const context = canvas.getContext('2d');
          (function look() {
            const data = context.getImageData(0, 0, 320, 200).data;
            let yellow = 0;
            for (let i = 0; i < data.length; i += 4) {
              if (data[i] === 255 && data[i + 1] === 255 && data[i + 2] === 85) ++yellow;
            }
            window.yellowSeen = Math.max(window.yellowSeen, yellow);
            requestAnimationFrame(look);
          })();
        """
        self.browser.play(self.site, '--seed 3 --record -')
        driver = self.browser.driver
        driver.find_element('id', 'canvas').click()
        # F and Alt+Enter switch full screen, and neither is a key of the game's.
        full_screen = 'return document.fullscreenElement && document.fullscreenElement.id'
        self.send('f', pause=0.5)
        self.assertEqual(driver.execute_script(full_screen), 'screen')
        self.send('f', pause=0.5)
        self.assertIsNone(driver.execute_script(full_screen))
        self.browser.send_with(Keys.ALT, Keys.ENTER, pause=0.5)
        self.assertEqual(driver.execute_script(full_screen), 'screen')
        self.browser.send_with(Keys.ALT, Keys.ENTER, pause=0.5)
        self.assertIsNone(driver.execute_script(full_screen))
        # Escape ends the banner and then the story; space starts a game and skips the level's
        # introduction.
        self.send(Keys.ESCAPE)
        self.send(Keys.ESCAPE, pause=1.5)
        self.send(Keys.SPACE, pause=1.5)
        self.send(Keys.SPACE, pause=2.0)
        driver.execute_script(watcher)
        time.sleep(1.0)
        self.assertEqual(driver.execute_script('return window.yellowSeen'), 0)
        self.send(Keys.SPACE, pause=0)
        WebDriverWait(driver, 10, poll_frequency=0.05).until(
            lambda d: d.execute_script('return window.yellowSeen') > 100)
        # Shift and 1 is the Finnish layout's "!", whatever the layout.
        self.browser.send_with(Keys.SHIFT, '1', pause=0)
        self.send(Keys.LEFT, pause=0.5)
        keys = [event for event in self.recorded() if event.startswith('key ')]
        self.assertEqual(keys, ['key escape', 'key escape', 'key space', 'key space', 'key space',
                                'key !', 'key left'])
        self.assertEqual(driver.title, 'Purnakka')  # still playing
        self.assertFalse(driver.find_element('id', 'touch').is_displayed())

    def test_prompts_take_typed_text_with_a_umlaut_o_umlaut_and_f(self):
        self.browser.play(self.site, '--seed 3 --record -')
        self.browser.driver.find_element('id', 'canvas').click()
        self.send(Keys.ESCAPE)
        self.send(Keys.ESCAPE, pause=1.5)
        self.send(Keys.ENTER, pause=1.5)  # the password prompt
        # At a prompt F is a letter.
        self.send('Ö', 'l', 'j', 'y', 'ä', 'f', 'x', Keys.BACKSPACE, Keys.ENTER, pause=1.0)
        lines = [event for event in self.recorded() if event.startswith('line ')]
        self.assertEqual(lines, ['line Öljyäf'])
        self.assertIsNone(self.browser.driver.execute_script('return document.fullscreenElement'))

    def test_altgr_types_its_character_where_alt_and_ctrl_reach_nothing(self):
        # Some systems report AltGr as Ctrl and Alt held: only its own modifier state tells it
        # from them. Each event goes to the page as the browser would send it.
        cases = [
            ('AltGr and 2, "@" on a Finnish keyboard, as Ctrl and Alt',
             {'key': '@', 'code': 'Digit2', 'ctrlKey': True, 'altKey': True,
              'modifierAltGraph': True}, 'key @'),
            ('AltGr and 7, "{", on its own', {'key': '{', 'code': 'Digit7',
                                              'modifierAltGraph': True}, 'key {'),
            ('Alt and 2', {'key': '2', 'code': 'Digit2', 'altKey': True}, None),
            ('Ctrl and Alt and 2', {'key': '2', 'code': 'Digit2', 'ctrlKey': True,
                                    'altKey': True}, None),
            ('Ctrl and 3', {'key': '3', 'code': 'Digit3', 'ctrlKey': True}, None),
            # Last: Enter opens the password prompt. AltGr and Enter is no Alt+Enter.
            ('AltGr and Enter', {'key': 'Enter', 'code': 'Enter', 'ctrlKey': True, 'altKey': True,
                                 'modifierAltGraph': True}, 'key enter'),
        ]
        self.browser.play(self.site, '--seed 3 --record -')
        self.browser.skip_the_story()
        driver = self.browser.driver
        for name, init, _ in cases:
            driver.execute_script(
                "window.dispatchEvent(new KeyboardEvent('keydown', arguments[0]))",
                dict(init, bubbles=True, cancelable=True))
            time.sleep(0.3)
        time.sleep(0.5)
        keys = [event for event in self.recorded() if event.startswith('key ')][2:]
        self.assertEqual(keys, [key for _, _, key in cases if key], [name for name, _, _ in cases])
        self.assertIsNone(driver.execute_script('return document.fullscreenElement'))

    def test_tab_reaches_the_buttons_except_in_play(self):
        self.browser.play(self.site, '--seed 3 --record -')
        self.browser.skip_the_story()
        driver = self.browser.driver
        focused = lambda: driver.execute_script('return document.activeElement.id')
        # On the title screen Tab leaves the picture for the first button, and Enter presses it.
        self.send(Keys.TAB, pause=0.3)
        self.assertEqual(focused(), 'fullscreen')
        self.send(Keys.TAB, Keys.TAB, pause=0.3)
        self.assertEqual(focused(), 'whole')
        self.send(Keys.ENTER, pause=0.3)
        self.assertEqual(driver.find_element('id', 'whole').get_attribute('aria-pressed'), 'true')
        # In play the keys stay the game's.
        driver.find_element('id', 'canvas').click()
        self.send(Keys.SPACE, pause=1.5)
        self.send(Keys.TAB, pause=0.5)
        self.assertEqual(focused(), 'canvas')
        keys = [event for event in self.recorded() if event.startswith('key ')]
        self.assertEqual(keys, ['key escape', 'key escape', 'key space', 'key tab'])

    def test_touch_buttons_reach_the_game_and_at_a_prompt_every_enter_ends_the_typed_line(self):
        # On a phone the prompt's field takes the focus (the phone then shows its keyboard), and
        # the line ends with what the field holds whichever Enter ends it: the keys' own, or the
        # phone keyboard's in the field. There is one Enter button.
        driver = self.browser.driver
        button = lambda label: driver.find_element(
            'xpath', '//div[@id="touch"]//button[text()="%s"]' % label)
        focused = lambda: driver.execute_script('return document.activeElement.id')
        for enter in ('the keys\' Enter', 'the field\'s own Enter'):
            self.browser.play(self.site, '--seed 3 --record -')
            typed = driver.find_element('id', 'typed')
            self.assertTrue(driver.find_element('id', 'touch').is_displayed(), enter)
            self.assertFalse(typed.is_displayed(), enter)  # no prompt yet
            enters = driver.execute_script("""
              return Array.from(document.querySelectorAll('#touch button')).filter(
                  b => b.offsetParent && /enter/i.test(b.textContent)).length""")
            self.assertEqual(enters, 1, enter)
            for label, pause in (('Esc', 1.0), ('Esc', 1.5), ('Enter', 0)):
                button(label).click()
                time.sleep(pause)
            self.browser.wait_for_prompt()
            self.assertEqual(focused(), 'typed', enter)
            typed.send_keys('xyz')
            if enter == 'the keys\' Enter':
                button('Enter').click()
            else:
                typed.send_keys(Keys.ENTER)
            time.sleep(1.0)
            events = self.recorded()
            self.assertEqual([e for e in events if e.startswith('key ')],
                             ['key escape', 'key escape', 'key enter'], enter)
            self.assertEqual([e for e in events if e.startswith('line ')], ['line xyz'], enter)
            self.assertEqual(typed.get_attribute('value'), '', enter)
            self.assertFalse(typed.is_displayed(), enter)
            self.assertNotEqual(focused(), 'typed', enter)  # and the phone's keyboard goes

    def test_f12_downloads_the_picture_as_a_png(self):
        catcher = """
          window.downloads = [];
          HTMLAnchorElement.prototype.click = function () {
            const name = this.download;
            fetch(this.href).then(r => r.blob()).then(createImageBitmap).then(function (image) {
              const sheet = document.createElement('canvas');
              sheet.width = image.width;
              sheet.height = image.height;
              const context = sheet.getContext('2d');
              context.drawImage(image, 0, 0);
              const data = context.getImageData(0, 0, image.width, image.height).data;
              const colours = new Set();
              for (let i = 0; i < data.length; i += 4) colours.add(data[i] * 65536 + data[i + 1] * 256 + data[i + 2]);
              window.downloads.push([name, image.width, image.height, Array.from(colours).sort()]);
            });
          };
        """
        self.browser.play(self.site, '--seed 3')
        driver = self.browser.driver
        driver.execute_script(catcher)
        driver.find_element('id', 'canvas').click()
        time.sleep(1.0)  # the banner: white and light grey text on black
        self.send(Keys.F12, pause=0)
        WebDriverWait(driver, 10).until(lambda d: d.execute_script('return downloads.length'))
        driver.find_element('id', 'picture').click()
        WebDriverWait(driver, 10).until(lambda d: d.execute_script('return downloads.length') == 2)
        downloads = driver.execute_script('return downloads')
        palette = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                   0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF}
        self.assertEqual([d[0] for d in downloads], ['purnakka-0001.png', 'purnakka-0002.png'])
        for name, width, height, colours in downloads:
            self.assertEqual((width, height), (320, 200), name)
            self.assertGreater(len(colours), 1, name)
            self.assertTrue(set(colours) <= palette, name)

    def test_a_fatal_error_shows_says_so_and_ends_at_a_key(self):
        # The record is read after the opening story.
        self.browser.play(self.site, '--data nowhere/Data.dat')
        driver = self.browser.driver
        driver.find_element('id', 'canvas').click()
        self.send(Keys.ESCAPE)
        self.send(Keys.ESCAPE, pause=0)
        message = driver.find_element('id', 'message')
        WebDriverWait(driver, 10).until(lambda d: message.is_displayed())
        self.assertIn('Data.dat', message.text)
        # In the page's words: no tools of the source tree, no folders of the desktop.
        self.assertIn('the page\'s own play', message.text)
        self.assertNotIn('tools/play.sh', message.text)
        self.assertEqual(message.get_attribute('role'), 'alert')
        time.sleep(1.0)
        self.assertEqual(driver.title, 'Purnakka')  # waiting for a key, and the page answers
        self.send(Keys.SPACE, pause=0)
        self.assertEqual(self.browser.wait_for_exit(10), 'exit 1')
        self.assertIn('Peli päättyi paluuarvolla 1.', message.text)

    def test_only_files_beside_the_page_are_fetched(self):
        # Another site's address (here the same server under another name) is refused: the
        # program finds no script and refuses the command line.
        other = self.site.address.replace('127.0.0.1', 'localhost')
        for name, status in (('tests/data/password-game.txt', 'exit 0'),
                             (other + 'tests/data/password-game.txt', 'exit 2')):
            self.browser.open(self.site, '--headless --frames 5 --input ' + name)
            self.assertEqual(self.browser.wait_for_exit(30), status, name)
        message = self.browser.driver.find_element('id', 'message').text
        self.assertIn('sivu lukee vain omalla sivustollaan olevia tiedostoja', message)

    def test_a_game_pad_plays_as_the_keys(self):
        # A pad in the standard layout, held by the test in place of the browser's.
        self.browser.play(self.site, '--seed 3 --record -')
        driver = self.browser.driver
        driver.execute_script("""
          window.testPad = {connected: true, mapping: 'standard', axes: [0, 0, 0, 0],
                            buttons: Array.from({length: 17}, () => ({pressed: false, value: 0}))};
          navigator.getGamepads = () => [null, window.testPad];
        """)

        def hold(button, value, pause):
            driver.execute_script(
                'testPad.buttons[arguments[0]] = {pressed: arguments[1] > 0.5, value: arguments[1]}',
                button, value)
            time.sleep(0.15)
            driver.execute_script(
                'testPad.buttons[arguments[0]] = {pressed: false, value: 0}', button)
            time.sleep(pause)

        back, a, x, right_trigger, dpad_left = 8, 0, 2, 7, 14
        hold(back, 1, 1.0)
        hold(back, 1, 1.5)
        hold(a, 1, 1.5)  # on the title A starts a game
        hold(a, 1, 2.0)
        hold(right_trigger, 0.8, 0.3)
        hold(x, 1, 0.3)
        hold(dpad_left, 1, 0.5)
        keys = [event for event in self.recorded() if event.startswith('key ')]
        self.assertEqual(keys, ['key escape', 'key escape', 'key space', 'key space', 'key space',
                                'key 1', 'key left'])

    def test_a_frozen_tab_goes_on_where_it_was(self):
        # The browser stops a hidden or frozen tab's timers; the game's sleep then simply ends
        # late, when the tab is shown again, and the game goes on.
        self.browser.play(self.site, '--seed 3 --frame-hashes -')
        driver = self.browser.driver
        time.sleep(1.5)
        driver.execute_cdp_cmd('Page.setWebLifecycleState', {'state': 'frozen'})
        time.sleep(2.0)
        driver.execute_cdp_cmd('Page.setWebLifecycleState', {'state': 'active'})
        self.browser.show_again()
        time.sleep(2.0)
        times = [float(line.split()[2]) for line in self.browser.stdout().splitlines()]
        gaps = [later - earlier for earlier, later in zip(times, times[1:])]
        frozen = gaps.index(max(gaps))
        self.assertGreater(max(gaps), 1.0)
        self.assertGreater(len(times) - frozen, 10)  # frames after the tab came back
        self.assertEqual(driver.title, 'Purnakka')

    def test_the_language_switch_restarts_in_english_and_is_remembered(self):
        # Frame 350 shows the story's first caption.
        arguments = ['--headless', '--frames', '350', '--frame-hashes', '-']
        finnish = run_native(arguments)[0].splitlines()[-1]
        english = run_native(['--lang', 'en'] + arguments)[0].splitlines()[-1]
        self.assertNotEqual(finnish, english)
        driver = self.browser.driver

        def last_frame():
            self.assertEqual(self.browser.wait_for_exit(), 'exit 0')
            return self.browser.stdout().splitlines()[-1]

        def switch():
            button = driver.find_element('id', 'language')
            button.click()
            wait_until_replaced(driver, button)

        self.browser.open(self.site, ' '.join(arguments))
        self.assertEqual(last_frame(), finnish)
        self.assertEqual(driver.find_element('id', 'language').text, 'In English')
        switch()
        self.assertEqual(last_frame(), english)
        self.assertEqual(driver.find_element('id', 'language').text, 'Suomeksi')
        self.assertEqual(driver.execute_script('return document.documentElement.lang'), 'en')
        driver.refresh()
        self.assertEqual(last_frame(), english)  # remembered
        switch()
        self.assertEqual(last_frame(), finnish)


if __name__ == '__main__':
    main()
