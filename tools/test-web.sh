#!/usr/bin/env bash
# The browser build and its tests: the site built with emscripten, its unit tests and the
# recorded game's replay under node, then the page in a real headless Chromium (the game, the
# page as a player's app, and its picture against the native program's) and the tests that
# matter most in a headless Firefox, and the site made again after a change to page.js alone.
# Needs the native build in build/ (tools/test.sh makes it first). The figures of speed are the
# measuring tool's (tools/measure.sh timedemo, tools/measure.sh page).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/tools/build-web.sh" "$top/build-web/site"
echo "== the browser build's unit tests under node"
node "$top/build-web/purnakka_web_tests.js" --gtest_brief=1
echo "== the recorded game under node"
"$top/tests/web/node_replay_test.sh" "$top/build-web/purnakka_node.js" "$top/build/purnakka" "$top"
echo "== the page in Chromium"
/usr/bin/python3 "$top/tests/web/browser_test.py" "$top/build-web/site" "$top/build/purnakka" "$top"
echo "== the page as a player's app"
/usr/bin/python3 "$top/tests/web/page_app_test.py" "$top/build-web/site" "$top/build/purnakka" "$top"
echo "== what the page shows, against the native program's pictures"
/usr/bin/python3 "$top/tests/web/picture_test.py" "$top/build-web/site" "$top/build/purnakka" "$top"
echo "== the page in Firefox, through its own WebDriver BiDi: it plays, replays, keeps the record, plays offline, a phone's prompt and menu, both languages"
/usr/bin/python3 "$top/tests/web/firefox_test.py" "$top/build-web/site" "$top/build/purnakka" "$top"
echo "== the site made again after a change to page.js alone"
"$top/tests/web/site_rebuild_test.sh" "$top" "$top/build-web"
for file in purnakka.wasm purnakka.js; do
  echo "$file: $(stat -c %s "$top/build-web/site/$file") bytes," \
    "$(stat -c %s "$top/build-web/site/$file.gz") gzipped, $(stat -c %s "$top/build-web/site/$file.br") brotli"
done
