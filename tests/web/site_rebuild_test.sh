#!/usr/bin/env bash
# A change to page.js alone reaches the site: make_site.py, run again over a page folder whose
# page.js changed, puts the new page.js, its compressed copies, site.json and the service worker's
# hashes in the site, and the build runs make_site.py again whenever any page file changes (each
# file make_site.py takes from the page folder is among the site's DEPENDS in web_build.cmake),
# every module that a page script imports is a page file, and index.html preloads it.
# The program and the icons are the web build's own, so nothing is compiled again.
# Usage: site_rebuild_test.sh SOURCEDIR WEBBUILDDIR
set -euo pipefail
source="$(readlink -f "$1")"
build="$(readlink -f "$2")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
page="$scratch/page"
site="$scratch/site"
cp -r "$source/backends/web" "$page"
make_site() { /usr/bin/python3 "$page/make_site.py" "$site" "$page" "$build" "$build/icons" >/dev/null; }
make_site
echo "// changed alone" >>"$page/page.js"
make_site
/usr/bin/python3 - "$site" "$page" "$source/backends/web/web_build.cmake" <<'PY'
import base64, gzip, hashlib, json, os, re, sys
site, page, cmake = sys.argv[1:]
# The page folder's own make_site.py, whose lists of files the site must hold.
sys.dont_write_bytecode = True
sys.path.insert(0, page)
import make_site  # noqa: E402
for name in make_site.PAGE_FILES:
    if open(os.path.join(page, name), 'rb').read() != open(os.path.join(site, name), 'rb').read():
        sys.exit('FAIL: the site\'s %s is not the page folder\'s after the second run' % name)
if gzip.decompress(open(os.path.join(site, 'page.js.gz'), 'rb').read()) != \
        open(os.path.join(page, 'page.js'), 'rb').read():
    sys.exit('FAIL: page.js.gz is the old page.js')
listed = json.load(open(os.path.join(site, 'site.json')))['files']
worker = open(os.path.join(site, 'service-worker.js')).read()
for name, entry in listed.items():
    data = open(os.path.join(site, name), 'rb').read()
    integrity = 'sha256-' + base64.b64encode(hashlib.sha256(data).digest()).decode()
    if entry['integrity'] != integrity or integrity not in worker:
        sys.exit('FAIL: site.json or the service worker lists an old ' + name)
text = open(cmake).read()
sources = re.search(r'set\(PURNAKKA_SITE_SOURCES(.*?)\)', text, re.S).group(1)
depends = set(re.findall(r'\$\{PURNAKKA_WEB_DIR\}/([\w.]+)', sources))
for name in make_site.PAGE_FILES + ['service_worker.js', 'make_site.py']:
    if name not in depends:
        sys.exit('FAIL: the site is not made again when %s changes (web_build.cmake)' % name)
preloaded = set(re.findall(r'<link rel="modulepreload" href="([\w.]+)">',
                           open(os.path.join(page, 'index.html')).read()))
for name in make_site.PAGE_FILES:
    if not name.endswith('.js'):
        continue
    for imported in re.findall(r"from '\./([\w.]+)'", open(os.path.join(page, name)).read()):
        if imported not in make_site.PAGE_FILES:
            sys.exit('FAIL: %s imports %s, which the site leaves out (make_site.py)'
                     % (name, imported))
        if imported not in preloaded:
            sys.exit('FAIL: index.html does not preload %s, which %s imports' % (imported, name))
PY
echo "ok: a page.js changed alone reaches the site, its copies, site.json and the service worker;" \
  "every module is in the site and preloaded"
