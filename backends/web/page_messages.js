// What the page tells the player: a moment's notice under the picture, the lasting line about
// the record, the alert for errors (with a button that loads the page again where that helps),
// the program's notices in the page's words, and a file handed over as a download.
import {text} from './page_texts.js';

const message = document.getElementById('message');
const notice = document.getElementById('notice');
const storageLine = document.getElementById('storage');
let noticeTimer = 0;

export function notify(words) {
  notice.textContent = words;
  clearTimeout(noticeTimer);
  noticeTimer = setTimeout(function () { notice.textContent = ''; }, 3000);
}

export function say(words) {
  message.hidden = false;
  message.textContent += (message.textContent ? '\n' : '') + words;
}

export function sayWithReload(words) {
  say(words);
  const again = document.createElement('button');
  again.type = 'button';
  again.textContent = text('reload');
  again.addEventListener('click', function () { location.reload(); });
  message.append(document.createElement('br'), again);
}

export function showStorage(words) {
  storageLine.textContent = words;
  storageLine.hidden = !words;
}

// The program's notices (the platform's, in English) in the page's words.
const kProgramNotices = [
  [/^picture saved as (.*)$/, 'pictureSaved'],
  [/^cannot save the picture: (.*)$/, 'pictureNotSaved'],
];

export function programNotice(words) {
  for (const [pattern, name] of kProgramNotices) {
    const found = pattern.exec(words);
    if (found) {
      notify(text(name, found[1]));
      return;
    }
  }
  notify(words);
}

export function download(name, blob) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
}
