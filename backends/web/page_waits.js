// The program's waits for the page (web_build.cmake lists them). Each starts the page's promise;
// the JSPI build hands the promise itself to WebAssembly.Suspending (program_jspi.js), which holds
// the program until it settles, and the ASYNCIFY build unwinds the program until then.
mergeInto(LibraryManager.library, {
#if ASYNCIFY
  $pageWait: function (start) {
    return Asyncify.handleAsync(start);
  },
#else
  $pageWait: function (start) {
    return start();
  },
#endif
  // The sleep ends at its time, or when a hidden page is shown again, whichever is later.
  purnakka_page_sleep__deps: ['$pageWait'],
  purnakka_page_sleep: function (milliseconds) {
    return pageWait(function () { return purnakkaPage.sleep(milliseconds); });
  },
  purnakka_page_take_record__deps: ['$pageWait'],
  purnakka_page_take_record: function (path) {
    return pageWait(function () { return purnakkaPage.takeRecord(UTF8ToString(path)); });
  },
  purnakka_page_give_record_back__deps: ['$pageWait'],
  purnakka_page_give_record_back: function () {
    return pageWait(function () { return purnakkaPage.giveRecordBack(); });
  },
});
