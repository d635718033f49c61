#!/usr/bin/env bash
# Serves the site that tools/build-web.sh built on this machine only, and prints its address.
# Usage: tools/serve-web.sh [SITEDIR] [PORT]   (default build-web/site, port 8080)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
site="${1:-$top/build-web/site}"
port="${2:-8080}"
[ -f "$site/index.html" ] || { echo "No site in $site: run tools/build-web.sh first" >&2; exit 1; }
exec /usr/bin/python3 - "$site" "$port" <<'PY'
import functools, http.server, sys
site, port = sys.argv[1], int(sys.argv[2])
class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=site))
print(f"Purnakka is served at http://127.0.0.1:{server.server_address[1]}/", flush=True)
server.serve_forever()
PY
