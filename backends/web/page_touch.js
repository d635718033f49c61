// The touch controls, shown only on touch screens: buttons for the keys (held down, they repeat),
// the Enter of the phone's own keyboard at a prompt, a tap on the picture that ends the pause,
// and the controls as the player has them: bigger or smaller, for the left hand or the right,
// remembered. Picture and Whole pixels move into the ☰ menu.
import {press} from './page_keys.js';
import {placeOpenMenus} from './page_menus.js';
import {canvas, wholeButton} from './page_picture.js';
import {settings} from './page_settings.js';
import {isPaused} from './page_status.js';

const kTouchSizeKey = 'purnakka.touchSize';
const kTouchHandKey = 'purnakka.touchHand';
const kTouchSizes = [0.85, 1, 1.2, 1.4];  // of the size that fits a phone upright
const kNormalSize = 1;

export function setUpTouch() {
  // On a touch screen a tap on the picture ends the pause.
  canvas.addEventListener('pointerdown', function () {
    if (isPaused() && document.body.classList.contains('touch')) press('p');
  });
  const touch = document.getElementById('touch');
  if (!(window.matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0)) return;
  touch.hidden = false;
  document.body.classList.add('touch');
  for (const button of touch.querySelectorAll('button[data-press]')) {
    let repeat = 0;
    const stop = function () {
      clearTimeout(repeat);
      clearInterval(repeat);
      repeat = 0;
    };
    button.addEventListener('pointerdown', function (event) {
      event.preventDefault();
      stop();
      press(button.dataset.press);
      // Held down, a button repeats like a key.
      repeat = setTimeout(function () {
        repeat = setInterval(function () { press(button.dataset.press); }, 60);
      }, 400);
    });
    for (const end of ['pointerup', 'pointerleave', 'pointercancel']) {
      button.addEventListener(end, stop);
    }
  }
  // The phone's own Enter in the field, or a keyboard's.
  document.getElementById('typing').addEventListener('submit', function (event) {
    event.preventDefault();
    press('enter');
  });
  setUpTouchControls();
}

function setUpTouchControls() {
  const touch = document.getElementById('touch');
  const stored = settings.get(kTouchSizeKey);
  let size = /^[0-9]$/.test(stored) && Number(stored) < kTouchSizes.length ? Number(stored) :
                                                                            kNormalSize;
  let leftHanded = settings.get(kTouchHandKey) === 'left';
  const smaller = document.getElementById('smaller');
  const bigger = document.getElementById('bigger');
  const hand = document.getElementById('left-handed');
  const show = function () {
    touch.style.setProperty('--touch-size', String(kTouchSizes[size]));
    document.body.classList.toggle('left-handed', leftHanded);
    smaller.disabled = size === 0;
    bigger.disabled = size === kTouchSizes.length - 1;
    hand.setAttribute('aria-pressed', leftHanded ? 'true' : 'false');
    stretch();
    placeOpenMenus();
  };
  // Upright the keys are as wide as the screen lets them; what is bigger beyond that makes them
  // taller.
  const stretch = function () {
    touch.style.setProperty('--touch-stretch', '1');
    const wanted = kTouchSizes[size] *
        parseFloat(getComputedStyle(document.documentElement).fontSize);
    const got = parseFloat(getComputedStyle(touch).fontSize);
    touch.style.setProperty('--touch-stretch', String(Math.max(1, wanted / got)));
  };
  smaller.addEventListener('click', function () {
    size = Math.max(0, size - 1);
    settings.set(kTouchSizeKey, String(size));
    show();
  });
  bigger.addEventListener('click', function () {
    size = Math.min(kTouchSizes.length - 1, size + 1);
    settings.set(kTouchSizeKey, String(size));
    show();
  });
  hand.addEventListener('click', function () {
    leftHanded = !leftHanded;
    settings.set(kTouchHandKey, leftHanded ? 'left' : 'right');
    show();
  });
  window.addEventListener('resize', stretch);
  const controls = document.getElementById('controls');
  controls.querySelector('.menu').prepend(document.getElementById('picture'), wholeButton);
  controls.hidden = false;
  show();
}
