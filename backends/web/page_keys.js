// The keys: the DOM's keys as the neutral names the program knows, queued until the program takes
// them; the line typed at a prompt; and the pause that going away means. Tab reaches the page's
// buttons except in play, and a button clicked gives the keys back to the game.
import {closeMenus} from './page_menus.js';
import {canvas, toggleFullScreen} from './page_picture.js';
import {isInPlay, isTyping, showTyping} from './page_status.js';

let presses = [];
let running = false;  // the program has started and not yet ended

// Keys go to the program from its start to its end.
export function programRuns(on) {
  running = on;
}

const kNamedKeys = {
  ArrowLeft: 'left', ArrowRight: 'right', ArrowUp: 'up', ArrowDown: 'down',
  Enter: 'enter', Escape: 'escape', Backspace: 'backspace', Tab: 'tab', F12: 'f12', ' ': ' ',
};
// With NumLock off the keypad keys act as their labels.
const kKeypad = {
  Numpad0: 'kp0', Numpad1: 'kp1', Numpad2: 'kp2', Numpad3: 'kp3', Numpad4: 'kp4',
  Numpad6: 'kp6', Numpad7: 'kp7', Numpad8: 'kp8', Numpad9: 'kp9', NumpadDecimal: 'kp.',
};
// Shift and a digit key, by position, as the Finnish layout has them, whatever the layout.
const kShiftedDigits = {
  Digit1: 'shift+1', Digit2: 'shift+2', Digit3: 'shift+3', Digit4: 'shift+4',
};

// AltGr types characters (@ and { on a Finnish keyboard); some systems report it as Ctrl and
// Alt held, so it is told apart by its own modifier state.
function altGraph(event) {
  return Boolean(event.getModifierState && event.getModifierState('AltGraph'));
}

function pressForKey(event) {
  if (event.code in kKeypad && !/^[0-9.,]$/.test(event.key)) return kKeypad[event.code];
  if (event.key in kNamedKeys) return kNamedKeys[event.key];
  if ((event.ctrlKey || event.altKey || event.metaKey) && !altGraph(event)) return null;
  if (event.shiftKey && event.code in kShiftedDigits) return kShiftedDigits[event.code];
  if (Array.from(event.key).length === 1) return event.key;
  return null;
}

// A press by its neutral name: a key, or a control of the page.
export function press(name) {
  // At a prompt every Enter ends the line with what the touch text field holds.
  if (name === 'enter' && isTyping()) sendTypedText();
  presses.push(name);
}

// The presses since the program last asked, one a line.
export function takePresses() {
  const taken = presses.join('\n');
  presses = [];
  return taken;
}

// --- the touch text field: at a prompt it takes the focus, so that a phone shows its keyboard,
// and every Enter (the keys', the phone's own, a keyboard's) ends the line with what it holds

const typedField = document.getElementById('typed');

function sendTypedText() {
  for (const character of Array.from(typedField.value)) presses.push(character);
  typedField.value = '';
}

// The program's prompt takes a line, or has it.
export function typingLine(on) {
  document.body.classList.toggle('typing', on);
  typedField.value = '';
  if (on && document.body.classList.contains('touch')) {
    typedField.focus({preventScroll: true});
  } else if (!on && document.activeElement === typedField) {
    canvas.focus({preventScroll: true});  // and the phone's keyboard goes
  }
  showTyping(on);
}

// --- the keyboard

// A button or field with the focus keeps its own keys (Enter and space press a button, Tab
// moves on); every other key is the game's.
function keptByControl(event) {
  const target = event.target;
  if (!target || target === canvas || !target.closest) return false;
  if (target.closest('#typing')) return true;  // the touch text field types itself
  if (!target.closest('button, a, input, summary, select, textarea')) return false;
  return event.key === 'Enter' || event.key === ' ' || event.key === 'Tab';
}

function keyDown(event) {
  // Esc closes an open menu of the bar, and only that.
  if (event.key === 'Escape' && closeMenus()) {
    event.preventDefault();
    return;
  }
  if (!running || keptByControl(event)) return;
  // Tab reaches the page's buttons, except in play, where it would take the keys away.
  if (event.key === 'Tab' && !isInPlay()) return;
  if (event.key === 'Enter' && event.altKey && !altGraph(event)) {
    if (!event.repeat) toggleFullScreen();
    event.preventDefault();
    return;
  }
  if ((event.key === 'f' || event.key === 'F') && !isTyping() && !event.ctrlKey &&
      !event.altKey && !event.metaKey) {
    if (!event.repeat) toggleFullScreen();
    event.preventDefault();
    return;
  }
  const name = pressForKey(event);
  if (name === null) return;
  event.preventDefault();
  if (name === 'f12' && event.repeat) return;
  press(name);
}

// --- away: a hidden tab or a lost focus pauses the game as P does (the program knows when a P
// means the pause), once until the player is back; a hidden page does no work at all.

let away = false;
function goneAway() {
  if (away) return;
  away = true;
  press('away');
}
function cameBack() {
  if (!document.hidden && document.hasFocus()) away = false;
}

export function setUpKeys() {
  window.addEventListener('keydown', keyDown);
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) {
      goneAway();
    } else {
      cameBack();
    }
  });
  window.addEventListener('blur', goneAway);
  window.addEventListener('focus', cameBack);
  // A button or menu clicked with the mouse or tapped gives the keys back to the game, so that
  // no key meant for the game presses it (a keyboard's Enter or space on a button leaves the
  // focus there, for the next Tab).
  document.getElementById('bar').addEventListener('click', function (event) {
    if (event.detail > 0 && event.target.closest('button, summary')) canvas.focus();
  });
  document.getElementById('picture').addEventListener('click', function () {
    press('f12');
    canvas.focus();
  });
}
