#!/usr/bin/env bash
# Serves the site that tools/build-web.sh built on this machine only, and prints its address.
# A file asked for is sent from its .br or .gz copy when the browser takes that encoding (with
# the file's own type, Content-Encoding and Vary: Accept-Encoding); every answer says no-cache,
# so a browser asks again and gets a new build at once (the service worker keeps the offline copy),
# and every file, plain or compressed, has an ETag and a Last-Modified, so asking again about an
# unchanged file is answered 304 without its bytes.
# Usage: tools/serve-web.sh [SITEDIR] [PORT]   (default build-web/site, port 8080)
# With PURNAKKA_SERVE_LOG=FILE every answer is written to FILE, a line each: METHOD PATH STATUS.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
site="${1:-$top/build-web/site}"
port="${2:-8080}"
[ -f "$site/index.html" ] || { echo "No site in $site: run tools/build-web.sh first" >&2; exit 1; }
exec /usr/bin/python3 - "$site" "$port" <<'PY'
import datetime, email.utils, functools, http.server, os, sys, threading
site, port = sys.argv[1], int(sys.argv[2])
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
LOG = os.environ.get("PURNAKKA_SERVE_LOG")
log_lock = threading.Lock()

def accepted(header):
    taken = set()
    for item in (header or "").split(","):
        name, _, params = item.partition(";")
        q = params.strip()
        if q.startswith("q=") and float(q[2:] or 0) == 0:
            continue
        taken.add(name.strip().lower())
    return taken

class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".json": "application/json", ".webmanifest": "application/manifest+json"}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?")[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()
        taken = accepted(self.headers.get("Accept-Encoding"))
        for encoding, ext in ENCODINGS:
            if encoding in taken and os.path.isfile(path + ext):
                return self.send_file(path, path + ext, encoding)
        return self.send_file(path, path, None)

    def send_file(self, path, sent, encoding):
        file = open(sent, "rb")
        stat = os.fstat(file.fileno())
        # Each copy is a representation of its own: its own tag, told apart by its encoding.
        tag = '"%x-%x%s"' % (stat.st_mtime_ns, stat.st_size, "-" + encoding if encoding else "")
        if self.unchanged(tag, stat.st_mtime):
            file.close()
            self.send_response(304)
            self.send_header("ETag", tag)
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
        self.end_headers()
        return file

    def unchanged(self, tag, mtime):
        """If-None-Match when given (its tags, weak or strong), else If-Modified-Since."""
        match = self.headers.get("If-None-Match")
        if match is not None:
            tags = [t.strip().removeprefix("W/") for t in match.split(",")]
            return "*" in tags or tag in tags
        since = self.headers.get("If-Modified-Since")
        if since is None:
            return False
        try:
            when = email.utils.parsedate_to_datetime(since)
        except (TypeError, ValueError, IndexError, OverflowError):
            return False
        if when.tzinfo is None:
            when = when.replace(tzinfo=datetime.timezone.utc)
        return int(mtime) <= when.timestamp()

    def end_headers(self):
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_request(self, code="-", size="-"):
        if LOG:
            with log_lock, open(LOG, "a", encoding="utf-8") as log:
                log.write("%s %s %s\n" % (self.command, self.path, int(code)))

    def log_message(self, *args):
        pass

server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=site))
print(f"Purnakka is served at http://127.0.0.1:{server.server_address[1]}/", flush=True)
server.serve_forever()
PY
