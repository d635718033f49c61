'use strict';
// Which of the site's two programs this browser runs, for the page (page_loading.js) and the
// service worker alike: purnakka where the browser can suspend WebAssembly (JSPI) and knows
// WebAssembly's exceptions as the compiler writes them; purnakka-asyncify, built with ASYNCIFY,
// which unwinds at each wait instead and is slower, everywhere else.
// The two, the one for JSPI first.
self.purnakkaPrograms = ['purnakka', 'purnakka-asyncify'];
self.purnakkaProgram = (function () {
  // A module of one function: a try with a catch_all.
  const tryCatchAll = new Uint8Array([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0, 1, 4, 1, 0x60, 0, 0, 3, 2,
                                      1, 0, 0x0a, 8, 1, 6, 0, 6, 0x40, 0x19, 0x0b, 0x0b]);
  const suspends = typeof WebAssembly === 'object' &&
                   typeof WebAssembly.Suspending === 'function' &&
                   typeof WebAssembly.promising === 'function' &&
                   WebAssembly.validate(tryCatchAll);
  return self.purnakkaPrograms[suspends ? 0 : 1];
})();
