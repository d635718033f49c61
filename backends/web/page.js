// The page around the game, put together: window.purnakkaPage, the functions that the program
// calls (backends/web/web_backend.cpp, files/record_lock_web.cpp), and window.Module, which the
// program's own script (purnakka.js, a classic script) reads when it starts; then the page is
// set up and the program loaded. Each part of the page is a module of its own, one job each
// (docs/developing.md has their table).
import {programRuns, press, setUpKeys, takePresses, typingLine} from './page_keys.js';
import {setUpLanguage, storedLanguage} from './page_language.js';
import {instantiateProgram, loadProgram, showProgress, watchForUpdates} from './page_loading.js';
import {setUpMenus} from './page_menus.js';
import {notify, programNotice, say} from './page_messages.js';
import {readPads} from './page_pads.js';
import {
  canvas, fitCanvas, keepPicture, open, setUpPicture, show, showScaling,
} from './page_picture.js';
import {giveRecordBack, showRecordState, takeRecord} from './page_record.js';
import {aborted, ended, prepareFiles, print, readCommandLine, setUpRun} from './page_run.js';
import {toldBeforeReload} from './page_settings.js';
import {showInPlay, showPause, showStatus} from './page_status.js';
import {setUpTouch} from './page_touch.js';

const line = readCommandLine(storedLanguage());  // the address may choose the language
let recordHeld = true;

window.purnakkaPage = {
  open: open,
  show: show,
  takePresses: takePresses,
  keepPicture: keepPicture,
  notify: programNotice,
  typing: typingLine,
  inPlay: showInPlay,
  paused: showPause,
  // The game's hold on the record: asked for, then looked at each step until it is there.
  takeRecord: function (path) {
    recordHeld = false;
    takeRecord(path).finally(function () { recordHeld = true; });
  },
  recordHeld: function () { return recordHeld; },
  giveRecordBack: giveRecordBack,
  readPads: readPads,
  // A press by its neutral name, for other controls of the page.
  press: press,
};

window.Module = {
  arguments: line.args,
  preRun: [prepareFiles],
  onRuntimeInitialized: function () { programRuns(true); },
  instantiateWasm: instantiateProgram,
  print: print,
  printErr: function (words) {
    console.error(words);
    say(words);
  },
  onExit: ended,
  onAbort: aborted,
};

setUpPicture();
setUpKeys();
setUpRun();
setUpLanguage(line);
showRecordState();
setUpTouch();
setUpMenus();
showScaling();
showStatus();
fitCanvas();
canvas.focus();
const told = toldBeforeReload();
if (told) notify(told);
watchForUpdates();
showProgress(0, 0);
loadProgram();
