// The player's record as the page keeps it: the stored folder (/play, IndexedDB through IDBFS),
// read again and stored under the lock across tabs (page_lock.js) whenever the game or the page
// changes the record, and the Record menu (its line, export, import checked, reset confirmed).
// Every use of storage is guarded: a browser that blocks site data, or whose storage fails,
// still plays, and a line says that the record is not kept. A link's run works in a scratch
// folder instead and keeps nothing; what it writes is offered for download when it ends.
import {holdRecordLock} from './page_lock.js';
import {download, notify, say, showStorage} from './page_messages.js';
import {tellAfterReload} from './page_settings.js';
import {text} from './page_texts.js';

const kStoredFolder = '/play';  // IDBFS names its database after this folder: never rename it
const kScratchFolder = '/scratch';
const kShippedRecord = '/shipped/Data.dat';
const kRecordName = 'Data.dat';

// --- the stored folder

// 'starting': not yet known, until the program's files are prepared; 'kept': the record lives
// in IndexedDB; 'none': the browser keeps nothing (blocked, failed), the record lasts as long
// as the page; 'copy': a link's run, which keeps nothing by design.
let storage = 'starting';
function storageProblem(error) {
  const said = String(error && (error.message || error.name) || error);
  if (/denied|security|not allowed/i.test(said)) return text('siteDataBlocked');
  return text('storageFailed', said);
}

function storageLost(error) {
  if (storage !== 'kept') return;
  storage = 'none';
  showStorage(text('notKept', storageProblem(error)));
  showRecordState();
}

// The stored folder is IDBFS's, with one change: only the page stores it, under the lock.
// IDBFS would store it at every fsync too (the record's atomic replacement makes two), where a
// failing IndexedDB would stop the game with an I/O error and no lock would be held.
let storedMount = null;

// IDBFS stores all changes in one IndexedDB transaction: a record written (atomically, by a
// rename) reaches the database whole or not at all. `populate` reads the stored folder again.
function syncFolder(populate) {
  if (storage !== 'kept') return Promise.resolve();
  return new Promise(function (done) {
    IDBFS.syncfs(storedMount, populate, function (error) {
      if (error) {
        storageLost(error);
      } else if (!populate) {
        askToPersist();
      }
      done();
    });
  });
}

// The program's side: the lock taken and the stored folder read again, so that the program's
// read of the record sees what another tab stored; then stored and released.
let releaseRecord = null;
export function takeRecord(path) {
  const full = path.startsWith('/') ? path : FS.cwd() + '/' + path;
  if (storage !== 'kept' || !full.startsWith(kStoredFolder + '/')) return Promise.resolve();
  return holdRecordLock().then(function (release) {
    releaseRecord = release;
    return syncFolder(true);
  });
}

export function giveRecordBack() {
  const release = releaseRecord;
  releaseRecord = null;
  if (!release) return Promise.resolve();
  return syncFolder(false).then(release);
}

// The page's own changes of the record (import, reset) under the same lock.
function changeRecord(change) {
  return takeRecord(kStoredFolder + '/' + kRecordName).then(function () {
    change();
  }).finally(giveRecordBack);
}

// Asked once the record has been stored: an installed or often used page is usually let keep
// its data even when the disk runs low.
let persistAsked = false;
function askToPersist() {
  if (persistAsked || storage !== 'kept') return;
  persistAsked = true;
  try {
    navigator.storage.persist().then(showRecordState, function () {});
  } catch (error) {
    // the browser has no such request
  }
}

// Whether IndexedDB opens at all, asked before the stored folder uses it: a browser that blocks
// site data refuses it (the reason then says so, not the stored folder's own failure).
function probeIndexedDb() {
  return new Promise(function (answer) {
    let request;
    try {
      request = window.indexedDB.open('purnakka-probe');
    } catch (error) {
      answer(error);
      return;
    }
    if (!request) {
      answer(new Error(text('noStorage')));
      return;
    }
    request.onsuccess = function () {
      request.result.close();
      answer(null);
    };
    request.onerror = function (event) {
      event.preventDefault();
      answer(request.error || new Error(text('indexedDbShut')));
    };
    request.onblocked = function () { answer(new Error(text('indexedDbBlocked'))); };
  });
}

function putShippedRecord() {
  const path = kStoredFolder + '/' + kRecordName;
  if (!FS.analyzePath(path).exists) {
    FS.writeFile(path + '.shipped', FS.readFile(kShippedRecord));
    FS.rename(path + '.shipped', path);
  }
}

// The stored folder read before the game starts; the first visit stores the shipped record
// there, as the player's from then on.
function prepareStoredFolder() {
  FS.mkdir(kStoredFolder);
  storage = 'kept';
  addRunDependency('stored folder');
  probeIndexedDb().then(function (refused) {
    if (refused) {
      storageLost(refused);
      return;
    }
    storedMount = FS.mount(Object.assign({}, IDBFS, {syncfs: null}), {}, kStoredFolder).mount;
    return changeRecord(putShippedRecord);
  }).then(function () {
    putShippedRecord();  // kept by this page alone, when the browser keeps nothing
    FS.chdir(kStoredFolder);
    showRecordState();
    removeRunDependency('stored folder');
  });
}

// A link's run: a scratch folder with a copy of the shipped record, and the files it writes
// offered when it ends.
let filesBefore = null;

function filesNow() {
  const found = new Map();
  const walk = function (folder) {
    for (const name of FS.readdir(folder)) {
      if (name === '.' || name === '..') continue;
      const path = (folder === '/' ? '' : folder) + '/' + name;
      if (['/dev', '/proc', '/shipped', '/fetched', '/home'].includes(path)) continue;
      const stat = FS.stat(path);
      if (FS.isDir(stat.mode)) {
        walk(path);
      } else if (FS.isFile(stat.mode)) {
        found.set(path, stat.size + ' ' + stat.mtime.getTime());
      }
    }
  };
  walk('/');
  return found;
}

function prepareScratchFolder() {
  storage = 'copy';
  FS.mkdir(kScratchFolder);
  FS.writeFile(kScratchFolder + '/' + kRecordName, FS.readFile(kShippedRecord));
  FS.chdir(kScratchFolder);
  filesBefore = filesNow();
  showStorage(text('linkRun'));
  showRecordState();
}

export function offerWrittenFiles(list) {
  if (!filesBefore) return;
  let offered = 0;
  for (const [path, state] of filesNow()) {
    if (filesBefore.get(path) === state) continue;
    const item = document.createElement('li');
    const link = document.createElement('a');
    const name = path.startsWith(kScratchFolder + '/') ?
        path.substring(kScratchFolder.length + 1) : path;
    link.href = URL.createObjectURL(new Blob([FS.readFile(path)]));
    link.download = name.split('/').pop();
    link.textContent = name;
    item.append(text('downloadFile') + ' ', link);
    list.append(item);
    ++offered;
  }
  list.hidden = offered === 0;
}

// --- the record's buttons: export, import (checked), reset (confirmed)

const recordState = document.getElementById('record-state');
const recordButtons = ['import', 'reset'].map(function (id) {
  return document.getElementById(id);
});

export function showRecordState() {
  const kStates = {starting: 'recordStarting', copy: 'recordOfLink', none: 'recordNotKept',
                   kept: 'recordKeptPrivate'};
  if (storage === 'kept') {
    try {
      navigator.storage.persisted().then(function (persisted) {
        if (persisted && storage === 'kept') recordState.textContent = text('recordKept');
      }, function () {});
    } catch (error) {
      // no way to ask
    }
  }
  recordState.textContent = text(kStates[storage]);
  for (const button of recordButtons) button.disabled = storage !== 'kept';
  document.getElementById('export').disabled = storage === 'copy' || storage === 'starting';
}

function recordBytes() {
  return FS.readFile(kStoredFolder + '/' + kRecordName);
}

// A record is what the game reads as one: its eleven items found by the game's own rules of
// reading them (frontend/record_items.cpp), each number a number, the check word a word, in a
// file of a record's size. Anything else is not taken: the game would stop on it, or read
// nonsense.
function recordProblem(bytes) {
  if (bytes.length > 4096) return text('tooLong');
  const kSpace = 32;
  const kComma = 44;
  const kReturn = 13;
  const kLineFeed = 10;
  let at = 0;
  const endItem = function () {
    while (at < bytes.length && bytes[at] === kSpace) ++at;
    if (bytes[at] === kComma) {
      ++at;
    } else if (bytes[at] === kReturn) {
      ++at;
      if (bytes[at] === kLineFeed) ++at;
    }
  };
  const textItem = function () {
    while (at < bytes.length && bytes[at] === kSpace) ++at;
    if (at >= bytes.length) return null;
    const start = at;
    if (bytes[at] === 34) {
      const close = bytes.indexOf(34, at + 1);
      at = close < 0 ? bytes.length : close + 1;
    } else {
      while (at < bytes.length && bytes[at] !== kComma && bytes[at] !== kReturn) ++at;
    }
    const item = String.fromCharCode.apply(null, bytes.subarray(start, at)).trim();
    endItem();
    return item;
  };
  const number = function () {
    while (at < bytes.length && [kSpace, 9, kLineFeed].includes(bytes[at])) ++at;
    if (at >= bytes.length) return null;
    const start = at;
    while (at < bytes.length && ![kSpace, kComma, kReturn].includes(bytes[at])) ++at;
    const item = String.fromCharCode.apply(null, bytes.subarray(start, at));
    endItem();
    return item;
  };
  const kNumber = /^[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([EeDd][-+]?[0-9]+)?$/;
  const items = [textItem()];
  for (let i = 0; i < 8; ++i) items.push(number());
  items.push(textItem(), number());
  const missing = items.indexOf(null);
  if (missing >= 0) return text('endsBefore', missing + 1);
  for (const index of [1, 2, 3, 4, 5, 6, 7, 8, 10]) {
    if (!kNumber.test(items[index])) return text('notANumber', index + 1);
  }
  if (!/^[a-z]*$/.test(items[9])) return text('notACheckWord');
  return null;
}

function restartWith(words) {
  tellAfterReload(words);
  location.reload();
}

document.getElementById('export').addEventListener('click', function () {
  try {
    download(kRecordName, new Blob([recordBytes()], {type: 'application/octet-stream'}));
  } catch (error) {
    notify(text('nothingToExport'));
  }
});

const importFile = document.getElementById('import-file');
document.getElementById('import').addEventListener('click', function () {
  importFile.value = '';
  importFile.click();
});
importFile.addEventListener('change', function () {
  const file = importFile.files[0];
  if (!file) return;
  file.arrayBuffer().then(function (buffer) {
    const bytes = new Uint8Array(buffer);
    const problem = recordProblem(bytes);
    if (problem) {
      say(text('notImported', file.name, problem));
      return;
    }
    changeRecord(function () {
      const path = kStoredFolder + '/' + kRecordName;
      FS.writeFile(path + '.imported', bytes);
      FS.rename(path + '.imported', path);
    }).then(function () {
      restartWith(text('imported', file.name));
    });
  }, function (error) {
    say(text('notRead', file.name, error.message));
  });
});

document.getElementById('reset').addEventListener('click', function () {
  if (!window.confirm(text('resetAsk'))) {
    return;
  }
  changeRecord(function () {
    const path = kStoredFolder + '/' + kRecordName;
    FS.writeFile(path + '.reset', FS.readFile(kShippedRecord));
    FS.rename(path + '.reset', path);
  }).then(function () {
    restartWith(text('resetDone'));
  });
});

// Before the program runs: the stored folder for the page's own play, or the scratch folder.
export function prepare(ownPlay) {
  if (ownPlay) {
    prepareStoredFolder();
  } else {
    prepareScratchFolder();
  }
}
