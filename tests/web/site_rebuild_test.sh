#!/usr/bin/env bash
# tools/build-web.sh run again after a change to page.js alone puts the new page.js, and every
# other file of the site, in the site: in a copy of the source tree (its tracked and new files),
# built once, then with page.js changed and built again.
# Usage: site_rebuild_test.sh SOURCEDIR
set -euo pipefail
source="$(readlink -f "$1")"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
(cd "$source" && git ls-files -co --exclude-standard -z |
  while IFS= read -r -d '' file; do if [ -e "$file" ]; then printf '%s\0' "$file"; fi; done |
  xargs -0 cp --parents -t "$scratch")
"$scratch/tools/build-web.sh" >/dev/null
site="$scratch/build-web/site"
echo "// changed alone" >>"$scratch/backends/web/page.js"
"$scratch/tools/build-web.sh" >/dev/null
for file in index.html page.js page_texts.js page_storage.js page_loading.js program_choice.js \
    page.css manifest.webmanifest; do
  cmp "$scratch/backends/web/$file" "$site/$file" ||
    { echo "FAIL: the site's $file is not the source's after the rebuild" >&2; exit 1; }
done
gzip -dc "$site/page.js.gz" | cmp - "$scratch/backends/web/page.js" ||
  { echo "FAIL: page.js.gz is the old page.js" >&2; exit 1; }
/usr/bin/python3 - "$site" <<'PY'
import base64, hashlib, json, os, sys
site = sys.argv[1]
listed = json.load(open(os.path.join(site, 'site.json')))['files']
worker = open(os.path.join(site, 'service-worker.js')).read()
for name, entry in listed.items():
    data = open(os.path.join(site, name), 'rb').read()
    integrity = 'sha256-' + base64.b64encode(hashlib.sha256(data).digest()).decode()
    if entry['integrity'] != integrity or integrity not in worker:
        sys.exit('FAIL: site.json or the service worker lists an old ' + name)
PY
echo "ok: a page.js changed alone reaches the site, its copies, site.json and the service worker"
