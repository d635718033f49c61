#!/usr/bin/python3
"""The page tests that matter most, run in Firefox (through its WebDriver BiDi, firefox_bidi.py)
as they run in Chromium: the page plays (keys reach the game, its frames come), the recorded game
replays to the native frames, a game's record is kept over a reload, and the page plays offline
after one visit. `-k WORD` picks among them. Another test that needs nothing of Chromium's own
(its DevTools calls, a touch screen, a second tab, a dialog) runs in Firefox too by hand:
PURNAKKA_BROWSER=firefox browser_test.py SITEDIR NATIVE SOURCEDIR BrowserTest.test_...
(a test that makes a `Browser` of its own stays in Chromium).

Usage: firefox_test.py SITEDIR NATIVE_PURNAKKA SOURCEDIR [unittest arguments]
"""
import fnmatch
import os

os.environ['PURNAKKA_BROWSER'] = 'firefox'
import browser_support  # noqa: E402  (takes the three folders off the command line)

IN_FIREFOX = [
    'browser_test.BrowserTest.test_typed_keys_start_a_game_and_fire_a_shot_that_shows',
    'browser_test.BrowserTest.test_the_recorded_whole_game_gives_the_native_frames',
    'page_app_test.PageAppTest.test_a_game_of_the_pages_own_play_is_kept_and_survives_a_reload',
    'page_app_test.PageAppTest.test_the_page_installs_and_after_one_visit_starts_and_plays_offline',
]


def load_tests(loader, tests, pattern):
    """The tests named above, those that -k picks when it is given."""
    picked = loader.testNamePatterns or ['*']
    return loader.loadTestsFromNames(
        [name for name in IN_FIREFOX if any(fnmatch.fnmatchcase(name, p) for p in picked)])


if __name__ == '__main__':
    browser_support.main()
