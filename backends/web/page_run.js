// The program's run: its command line from the address (index.html?args=--headless%20--input%20
// game.txt), the files that the command line reads, fetched beside the page, its standard output,
// and its end: what it ended with, the files a link's run wrote, and a new start.
//
// Two kinds of run. The page's own play (no ?args=, or only --lang) works in the stored folder:
// the player's record. A run given by a link works in a scratch folder with a copy of the shipped
// record; nothing it writes is ever stored, and what it writes is offered for download when it
// ends. So no link can change what the page keeps.
import {programRuns} from './page_keys.js';
import {say} from './page_messages.js';
import {offerWrittenFiles, prepare} from './page_record.js';
import {showInPlay} from './page_status.js';
import {text} from './page_texts.js';

const stdout = document.getElementById('stdout');
const endedPanel = document.getElementById('ended');
let line = null;
let printed = [];
let printTimer = 0;

// --- the command line

// The run the address asks for, in the player's language unless the address chose one.
export function readCommandLine(storedLanguage) {
  const given = (new URLSearchParams(location.search).get('args') || '').split(/\s+/).filter(
      function (a) { return a.length > 0; });
  // The language alone writes nothing: that is still the page's own play.
  const ownPlay = given.length === 0 || (given.length === 2 && given[0] === '--lang');
  let language = storedLanguage;
  if (ownPlay && given.length === 2) language = given[1] === 'en' ? 'en' : 'fi';
  // The page's own play is the player's record, as the menu's way is on the desktop.
  const args = (language === 'en' ? ['--lang', 'en'] : []).concat(
      ownPlay ? ['--user-record'] : given);
  const fetched = [];
  for (let i = 0; i + 1 < args.length; ++i) {
    if (args[i] === '--input' || args[i] === '--timedemo') {
      const path = '/fetched/' + fetched.length + '/' + args[i + 1].split('/').pop();
      fetched.push({url: args[i + 1], path: path});
      args[i + 1] = path;
    }
  }
  line = {
    args: args,
    fetched: fetched,
    ownPlay: ownPlay,
    languageGiven: given.length === 2,
    language: language,
  };
  return line;
}

// Before the program runs: its folder, and the files its command line reads.
export function prepareFiles() {
  prepare(line.ownPlay);
  // Files that the command line reads are fetched relative to the page, and only from its own
  // site: a shared link cannot make the page read another site's files.
  for (const file of line.fetched) {
    const url = new URL(file.url, location.href);
    if (url.origin !== location.origin) {
      say(text('notBeside', file.url));
      continue;  // the program then finds no file, and says so
    }
    addRunDependency(file.path);
    fetch(url).then(function (response) {
      if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
      return response.arrayBuffer();
    }).then(function (bytes) {
      FS.mkdirTree(file.path.substring(0, file.path.lastIndexOf('/')));
      FS.writeFile(file.path, new Uint8Array(bytes));
    }).catch(function (error) {
      say(text('notFetched', file.url, error.message));
    }).finally(function () {
      removeRunDependency(file.path);
    });
  }
}

// --- the program's standard output: shown under the picture for a link's run (a few times a
// second, by a timer, so that it goes on in a hidden tab); the page's own play prints nothing
// the player needs, so it goes to the console and never takes the picture's room.

function showPrinted() {
  clearTimeout(printTimer);
  printTimer = 0;
  if (printed.length === 0) return;
  stdout.append(document.createTextNode(printed.join('\n') + '\n'));
  printed = [];
}

export function print(words) {
  if (line.ownPlay) {
    console.log(words);
    return;
  }
  printed.push(words);
  if (!printTimer) printTimer = setTimeout(showPrinted, 100);
}

// --- the end

export function ended(status) {
  programRuns(false);
  showPrinted();
  if (status !== 0) say(text('exitStatus', status));
  document.getElementById('ended-text').textContent = text(status === 0 ? 'ended' : 'stopped');
  offerWrittenFiles(document.getElementById('outputs'));
  endedPanel.hidden = false;
  showInPlay(false);
  // The focus stays where it was: the player's next key, meant for the game, must not press
  // Play again. Tab reaches it.
  document.title = 'exit ' + status;
}

export function aborted(what) {
  programRuns(false);
  showPrinted();
  say(text('abort', what));
  document.title = 'exit abort';
}

export function setUpRun() {
  document.getElementById('again').addEventListener('click', function () {
    location.reload();
  });
}
