// Where the game is, as the program tells the page (in play, at a prompt, paused), and the line
// under the picture that follows it: the pause and how to go on, or else the keys of the screen
// at a glance. The picture itself stays the game's.
import {text} from './page_texts.js';

const glance = document.getElementById('glance');
const endedPanel = document.getElementById('ended');
let inPlay = false;
let typing = false;
let paused = false;

export function isInPlay() {
  return inPlay;
}

export function isTyping() {
  return typing;
}

export function isPaused() {
  return paused;
}

export function showStatus() {
  const touch = document.body.classList.contains('touch');
  const onTouch = function (name) { return name + (touch ? 'Touch' : ''); };
  const over = !endedPanel.hidden;  // the ended screen says it all
  let words = '';
  if (paused) {
    words = text(onTouch('paused'));
  } else if (typing) {
    words = text(onTouch('keysAtPrompt'));
  } else {
    words = text(onTouch(inPlay ? 'keysInPlay' : 'keysOnTitle'));
    if (!touch) words += ' · ' + text('keysOfPage');
  }
  glance.textContent = over ? '' : words;
  glance.classList.toggle('paused', paused && !over);
}

export function showInPlay(on) {
  inPlay = on;
  showStatus();
}

export function showTyping(on) {
  typing = on;
  showStatus();
}

export function showPause(on) {
  paused = on;
  showStatus();
}
