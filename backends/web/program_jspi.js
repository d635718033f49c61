// The program under JSPI, before emscripten's own start: its waits for the page (page_waits.js)
// suspend it where it is, and main, which then gives a promise, is run so that the runtime stays
// up until the program ends (EndRun's exit). The page's instantiateWasm fetches the bytes.
(function () {
  // The waits, as web_build.cmake lists them.
  const kWaits = '@PURNAKKA_PAGE_WAITS_LINE@'.split(',');
  const instantiate = Module['instantiateWasm'];
  Module['instantiateWasm'] = function (imports, receive) {
    const env = imports['env'];
    for (const name of kWaits) env[name] = new WebAssembly.Suspending(env[name]);
    return instantiate(imports, function (instance, module) {
      const exports = Object.assign({}, instance.exports);
      const main = WebAssembly.promising(instance.exports['main']);
      exports['main'] = function (argc, argv) {
        runtimeKeepaliveCounter += 1;
        main(argc, argv).then(function (status) {
          runtimeKeepaliveCounter -= 1;
          exit(status);
        }).catch(handleException);
        // As a program that unwinds to the browser: emscripten's start returns, the runtime up.
        throw 'unwind';
      };
      receive({exports: exports}, module);
    });
  };
})();
