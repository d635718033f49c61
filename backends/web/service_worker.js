'use strict';
// The page's offline copy: every file of the site that this browser uses, cached under the site's
// version when the worker installs. The build fills in the version and the files (with their
// hashes, so a file cut or changed on the way is never cached). A new version installs beside the
// old one and takes over only when no page of the old one is open, or when a page asks for it;
// then the old cache goes.
const kVersion = '@VERSION@';
const kFiles = @FILES@;
const kCache = 'purnakka-' + kVersion;
// A file the page has just fetched is taken from the browser's HTTP cache, not downloaded again;
// the hash tells whether those are this version's bytes, and only when not is the file fetched
// from the site.
function fetchOnce(name) {
  const asked = function (mode) {
    const request = new Request(name, {cache: mode, integrity: kFiles[name]});
    return fetch(request).then(function (response) {
      if (!response.ok) throw new Error(name + ': ' + response.status);
      return response;
    });
  };
  return asked('force-cache').catch(function () { return asked('reload'); });
}

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(kCache).then(function (cache) {
    return Promise.all(Object.keys(kFiles).map(function (name) {
      return fetchOnce(name).then(function (response) { return cache.put(name, response); });
    }));
  }));
});

// The worker serves pages opened after it came: a page loading meanwhile keeps the files it
// began with.
self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.startsWith('purnakka-') && name !== kCache;
    }).map(function (name) { return caches.delete(name); }));
  }));
});

// The page asks a waiting worker to take over when the player chooses the new version.
self.addEventListener('message', function (event) {
  if (event.data === 'take over') self.skipWaiting();
});

self.addEventListener('fetch', function (event) {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let name = url.pathname.substring(scope.pathname.length);
  if (name === '') name = 'index.html';
  // Only the site's own files come from the cache (the page's address may carry ?args=); what a
  // command line fetches beside the page comes from the network.
  if (!(name in kFiles)) return;
  event.respondWith(caches.open(kCache).then(function (cache) {
    return cache.match(name);
  }).then(function (cached) {
    return cached || fetch(request);
  }));
});
