#!/usr/bin/python3
"""Puts the site together: the page's files, the program and the icons, the service worker with
the site's version and the hash of every file, site.json (the sizes and hashes the page checks
while it loads), and a .gz and .br copy beside each file that they make smaller. A file whose
bytes are already there is left alone, so its compressed copies are not made again.

Usage: make_site.py OUTDIR PAGEDIR PROGRAMDIR ICONDIR
"""
import base64
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

# page.js and the modules it imports, each preloaded by index.html.
PAGE_FILES = ['index.html', 'page.js', 'page_picture.js', 'page_keys.js', 'page_touch.js',
              'page_pads.js', 'page_menus.js', 'page_messages.js', 'page_status.js',
              'page_language.js', 'page_run.js', 'page_settings.js', 'page_record.js',
              'page_lock.js', 'page_loading.js', 'page_texts.js', 'page.css',
              'manifest.webmanifest']
PROGRAM_FILES = ['purnakka.js', 'purnakka.wasm']
ICON_FILES = ['icon-32.png', 'icon-192.png', 'icon-512.png']
WORKER = 'service-worker.js'
SITE_JSON = 'site.json'


def integrity(data):
    return 'sha256-' + base64.b64encode(hashlib.sha256(data).digest()).decode()


def put(out, name, data):
    """Writes the file (beside, then renamed, so a server never sends half of it) and its
    compressed copies, unless the same bytes are there already."""
    path = os.path.join(out, name)
    try:
        with open(path, 'rb') as old:
            same = old.read() == data
    except OSError:
        same = False
    if same and all(os.path.exists(path + ext) or not wanted(ext) for ext in ('.gz', '.br')):
        return
    write(path, data)
    for ext, pack in (('.gz', gzipped), ('.br', brotli)):
        packed = pack(data)
        if packed is not None and len(packed) < len(data):
            write(path + ext, packed)
        elif os.path.exists(path + ext):
            os.remove(path + ext)


HAS_BROTLI = shutil.which('brotli') is not None


def wanted(ext):
    return ext == '.gz' or HAS_BROTLI


def write(path, data):
    partial = path + '.partial'
    with open(partial, 'wb') as file:
        file.write(data)
    os.replace(partial, path)


def gzipped(data):
    return gzip.compress(data, compresslevel=9, mtime=0)


def brotli(data):
    if not HAS_BROTLI:
        return None
    return subprocess.run(['brotli', '-q', '11', '-c'], input=data, capture_output=True,
                          check=True).stdout


def made_before(out):
    """The files that the last build put in `out`, as its site.json lists them."""
    try:
        with open(os.path.join(out, SITE_JSON), encoding='utf-8') as file:
            return set(json.load(file)['files']) | {SITE_JSON, WORKER}
    except (OSError, ValueError, KeyError):
        return set()


def main(out, page, program, icons):
    os.makedirs(out, exist_ok=True)
    before = made_before(out)
    files = {}
    for folder, names in ((page, PAGE_FILES), (program, PROGRAM_FILES), (icons, ICON_FILES)):
        for name in names:
            with open(os.path.join(folder, name), 'rb') as file:
                files[name] = file.read()
    site = {'files': {name: {'size': len(data), 'integrity': integrity(data)}
                      for name, data in files.items()}}
    site['version'] = hashlib.sha256(
        json.dumps(site['files'], sort_keys=True).encode()).hexdigest()[:16]
    files[SITE_JSON] = (json.dumps(site, indent=1, sort_keys=True) + '\n').encode()
    hashes = {name: integrity(data) for name, data in files.items()}
    with open(os.path.join(page, 'service_worker.js'), encoding='utf-8') as file:
        worker = file.read()
    worker = worker.replace('@VERSION@', site['version']).replace(
        '@FILES@', json.dumps(hashes, indent=2, sort_keys=True))
    files[WORKER] = worker.encode()
    for name, data in files.items():
        put(out, name, data)
    # What an older build made and this one no longer does (other files are left alone).
    for name in before - set(files):
        for path in (name, name + '.gz', name + '.br'):
            if os.path.isfile(os.path.join(out, path)):
                os.remove(os.path.join(out, path))
    # The build's mark that the site is current.
    os.utime(os.path.join(out, SITE_JSON))
    print('The site (version %s) is in %s' % (site['version'], out))


if __name__ == '__main__':
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
