// Loading the page: the program's bytes with their progress (site.json, written by the build,
// tells how many to expect and their hash), a plain word when they fail or arrive damaged, and
// the service worker that keeps the offline copy and offers a new version.
import {sayWithReload} from './page_messages.js';
import {text} from './page_texts.js';

// --- loading: the program's files with their progress, and a plain word when they fail

const loading = document.getElementById('loading');
const loadingText = document.getElementById('loading-text');
const loadingBar = document.getElementById('loading-bar');

export function showProgress(received, total) {
  const kilobytes = function (bytes) { return text('kilobytes', Math.round(bytes / 1024)); };
  if (total > 0) {
    const part = Math.min(received / total, 1);
    loadingBar.value = part;
    loadingText.textContent = text('loadingPart', Math.floor(part * 100), kilobytes(received),
                                   kilobytes(total));
  } else {
    loadingBar.removeAttribute('value');
    loadingText.textContent = text('loadingSoFar', kilobytes(received));
  }
}

function loadFailed(words) {
  loading.hidden = true;
  sayWithReload(words);
  document.title = 'exit abort';
}

// The one program, for every browser.
const program = 'purnakka';

function damaged() {
  return text('damaged', program + '.wasm');
}

function sameIntegrity(bytes, integrity) {
  if (!integrity || !(window.crypto && crypto.subtle)) return Promise.resolve(true);
  return crypto.subtle.digest('SHA-256', bytes).then(function (digest) {
    const base64 = btoa(String.fromCharCode.apply(null, new Uint8Array(digest)));
    return 'sha256-' + base64 === integrity;
  });
}

// The program's bytes, read as they arrive; site.json tells how many to expect and their hash.
function fetchProgram(site) {
  const wasm = program + '.wasm';
  const expected = site && site.files && site.files[wasm];
  return fetch(wasm).then(function (response) {
    if (!response.ok) throw new Error(wasm + ': ' + response.status);
    let total = expected ? expected.size : 0;
    if (!total && !response.headers.get('Content-Encoding')) {
      total = Number(response.headers.get('Content-Length')) || 0;
    }
    if (!response.body) return response.arrayBuffer().then(function (b) { return [b, total]; });
    const reader = response.body.getReader();
    const chunks = [];
    let received = 0;
    const next = function () {
      return reader.read().then(function (part) {
        if (part.done) return;
        chunks.push(part.value);
        received += part.value.length;
        showProgress(received, total);
        return next();
      });
    };
    return next().then(function () {
      const bytes = new Uint8Array(received);
      let at = 0;
      for (const chunk of chunks) {
        bytes.set(chunk, at);
        at += chunk.length;
      }
      return [bytes.buffer, total];
    });
  }, function (error) {
    throw new Error(text('network', error.message));
  }).then(function (result) {
    const bytes = result[0];
    if (expected && bytes.byteLength !== expected.size) throw new WebAssembly.CompileError();
    return sameIntegrity(bytes, expected && expected.integrity).then(function (same) {
      if (!same) throw new WebAssembly.CompileError();
      return bytes;
    });
  });
}

export function instantiateProgram(imports, receive) {
  const site = fetch('site.json').then(function (response) {
    return response.ok ? response.json() : null;
  }).catch(function () { return null; });
  site.then(fetchProgram).then(function (bytes) {
    return WebAssembly.instantiate(bytes, imports);
  }).then(function (result) {
    loading.hidden = true;
    arrived();
    receive(result.instance, result.module);
  }, function (error) {
    if (error instanceof WebAssembly.CompileError || error instanceof WebAssembly.LinkError) {
      loadFailed(damaged());
    } else {
      loadFailed(text('filesNotFetched', error.message));
    }
  });
  return {};
}

// The program's script, which asks for its bytes (instantiateProgram) once it runs.
export function loadProgram() {
  const script = document.createElement('script');
  script.src = program + '.js';
  script.addEventListener('error', function () {
    script.remove();
    loadFailed(text('filesNotFetched', program + '.js'));
  });
  document.body.appendChild(script);
}

// --- the offline copy, and a new version when one is out

// The worker is registered once the program has arrived: it then takes the files the page has
// just fetched from the browser's cache instead of downloading them again.
let arrived;
const programArrived = new Promise(function (resolve) { arrived = resolve; });

export function watchForUpdates() {
  if (!('serviceWorker' in navigator)) return;
  programArrived.then(registerWorker);
}

function registerWorker() {
  // The first worker takes charge of the page quietly; a new version only when the player
  // asks for it, and the page then starts again with it.
  let askedToTakeOver = false;
  navigator.serviceWorker.addEventListener('controllerchange', function () {
    if (askedToTakeOver) location.reload();
  });
  const offer = function (worker) {
    const button = document.getElementById('update');
    button.hidden = false;
    button.addEventListener('click', function () {
      askedToTakeOver = true;
      worker.postMessage('take over');
    });
  };
  navigator.serviceWorker.register('service-worker.js').then(function (registration) {
    if (registration.waiting && navigator.serviceWorker.controller) offer(registration.waiting);
    registration.addEventListener('updatefound', function () {
      const worker = registration.installing;
      worker.addEventListener('statechange', function () {
        if (worker.state === 'installed' && navigator.serviceWorker.controller) offer(worker);
      });
    });
  }, function () {
    // No service worker (site data blocked, or not a secure address): no offline copy.
  });
}

