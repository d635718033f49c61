#!/usr/bin/python3
"""The page tests that matter most, run in Firefox (through its WebDriver BiDi, firefox_bidi.py)
as they run in Chromium: the page plays (keys reach the game, its frames come), the recorded game
replays to the native frames, a game's record is kept over a reload, the page plays offline after
one visit, a first visit downloads each file once and a reload nothing; on a phone's touch screen
a prompt takes the typed line by either Enter, and the Record menu stays inside the screen and
closes at a tap outside; a link's run says that it keeps no record; whole pixels take the largest
picture that fits; the page speaks Finnish and English. `-k WORD` picks among them. Another test
that needs nothing of Chromium's own (its DevTools calls, a second tab, a dialog) runs in Firefox
too by hand:
PURNAKKA_BROWSER=firefox browser_test.py SITEDIR NATIVE SOURCEDIR BrowserTest.test_...
(a test that makes a Chromium `Browser` of its own stays in Chromium).

Usage: firefox_test.py SITEDIR NATIVE_PURNAKKA SOURCEDIR [unittest arguments]
"""
import fnmatch
import os

os.environ['PURNAKKA_BROWSER'] = 'firefox'
import browser_support  # noqa: E402  (takes the three folders off the command line)

IN_FIREFOX = ['browser_test.BrowserTest.' + name for name in (
    'test_typed_keys_start_a_game_and_fire_a_shot_that_shows',
    'test_the_recorded_whole_game_gives_the_native_frames',
    'test_touch_buttons_reach_the_game_and_at_a_prompt_every_enter_ends_the_typed_line',
)] + ['page_app_test.PageAppTest.' + name for name in (
    'test_a_game_of_the_pages_own_play_is_kept_and_survives_a_reload',
    'test_the_page_installs_and_after_one_visit_starts_and_plays_offline',
    'test_a_first_visit_downloads_each_file_once_and_a_reload_downloads_nothing',
    'test_touch_the_record_menu_stays_inside_a_phone_and_a_tap_outside_or_esc_closes_it',
    'test_a_links_run_says_that_it_keeps_no_record_where_the_pages_own_play_keeps_it',
    'test_whole_pixels_take_the_largest_picture_that_fits_and_are_remembered',
    'test_the_page_speaks_finnish_and_english_by_choice',
)]


def load_tests(loader, tests, pattern):
    """The tests named above, those that -k picks when it is given."""
    picked = loader.testNamePatterns or ['*']
    return loader.loadTestsFromNames(
        [name for name in IN_FIREFOX if any(fnmatch.fnmatchcase(name, p) for p in picked)])


if __name__ == '__main__':
    browser_support.main()
