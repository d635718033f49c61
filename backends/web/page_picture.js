// The picture: the game's pages drawn on the canvas in its palette, scaled to the room it has (in
// the 4:3 shape where the game asks for it, by whole numbers only where the player chose that),
// full screen, and the page on view as a PNG (F12).
import {download} from './page_messages.js';
import {settings} from './page_settings.js';

const kWidth = 320;
const kHeight = 200;

export const canvas = document.getElementById('canvas');
// Opaque and desynchronized: the browser neither blends the picture over the page nor waits
// for the page's own frame to take a new one.
const context = canvas.getContext('2d', {alpha: false, desynchronized: true});
const image = context.createImageData(kWidth, kHeight);
const pixels = new Uint32Array(image.data.buffer);
const screen = document.getElementById('screen');

let colours = new Uint32Array(16);  // the palette as ImageData words
let keepAspect = true;

// --- scaling

const kScaleKey = 'purnakka.scale';
let wholePixels = settings.get(kScaleKey) === 'whole';
export const wholeButton = document.getElementById('whole');

// The largest picture of whole pixels that fits, in device pixels: each page pixel `across`
// by `down` pixels, `down` the 4:3 shape's 1.2 times `across` where that fits (5 x 6 is that
// shape exactly), else as near it as fits, down to square pixels; null when not even 1 x 1
// fits.
function wholeScale(width, height) {
  let best = null;
  const tallest = Math.floor(height / kHeight);
  for (let across = Math.floor(width / kWidth); across >= 1; --across) {
    const down = Math.min(tallest, keepAspect ? Math.round(across * 1.2) : across);
    if (down < across) continue;
    if (!best || across * down > best.across * best.down) best = {across: across, down: down};
  }
  return best;
}

export function fitCanvas() {
  const shapeHeight = keepAspect ? 240 : 200;
  // A phone upright gives the picture the room of its shape (page.css).
  document.body.style.setProperty('--picture-shape', String(shapeHeight / kWidth));
  const ratio = window.devicePixelRatio || 1;
  let width;
  let height;
  const whole = wholePixels &&
      wholeScale(screen.clientWidth * ratio, screen.clientHeight * ratio);
  if (whole) {
    width = kWidth * whole.across / ratio;
    height = kHeight * whole.down / ratio;
  } else {
    const scale = Math.min(screen.clientWidth / kWidth, screen.clientHeight / shapeHeight);
    width = Math.max(1, Math.floor(kWidth * scale));
    height = Math.max(1, Math.floor(shapeHeight * scale));
  }
  canvas.style.width = width + 'px';
  canvas.style.height = height + 'px';
}

export function showScaling() {
  wholeButton.setAttribute('aria-pressed', wholePixels ? 'true' : 'false');
}

// --- drawing

function paletteWords(rgb) {
  const words = new Uint32Array(16);
  const bytes = new Uint8Array(words.buffer);
  for (let i = 0; i < 16; ++i) {
    bytes.set([rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2], 255], 4 * i);
  }
  return words;
}

// Rows `first` to `end` (not included) of the page, or all of them, as ImageData words.
function paint(page, target, first = 0, end = kHeight) {
  for (let i = first * kWidth; i < end * kWidth; ++i) target[i] = colours[page[i] & 15];
}

// The game's window: its palette, and whether it shows its pixels in the 4:3 shape.
export function open(rgb, aspect) {
  colours = paletteWords(rgb);
  keepAspect = aspect;
  fitCanvas();
}

// The page on view, of which only `count` rows from `first` changed since the last call.
export function show(page, first, count) {
  if (count === 0) return;
  paint(page, pixels, first, first + count);
  context.putImageData(image, 0, 0, 0, first, kWidth, count);
}

// F12 or the button: the page on view as a PNG download, numbered as the window numbers them.
let picturesThisVisit = 0;
export function keepPicture(page) {
  const count = Math.max(Number(settings.get('purnakka.pictures') || 0), picturesThisVisit) + 1;
  picturesThisVisit = count;
  settings.set('purnakka.pictures', String(count));
  const name = 'purnakka-' + String(count).padStart(4, '0') + '.png';
  const sheet = document.createElement('canvas');
  sheet.width = kWidth;
  sheet.height = kHeight;
  const sheetContext = sheet.getContext('2d');
  const sheetImage = sheetContext.createImageData(kWidth, kHeight);
  paint(page, new Uint32Array(sheetImage.data.buffer));
  sheetContext.putImageData(sheetImage, 0, 0);
  sheet.toBlob(function (blob) { download(name, blob); }, 'image/png');
  return name;
}

export function toggleFullScreen() {
  if (document.fullscreenElement) {
    document.exitFullscreen();
  } else if (screen.requestFullscreen) {
    screen.requestFullscreen().catch(function () {});
  }
  canvas.focus();
}

// The picture's buttons, and its room: it changes with the window, full screen, and the output
// growing below it.
export function setUpPicture() {
  // Only changed rows are drawn, so a canvas that the browser lost and gave back blank gets the
  // whole picture again.
  canvas.addEventListener('contextrestored', function () { context.putImageData(image, 0, 0); });
  wholeButton.addEventListener('click', function () {
    wholePixels = !wholePixels;
    settings.set(kScaleKey, wholePixels ? 'whole' : 'fit');
    showScaling();
    fitCanvas();
  });
  document.getElementById('fullscreen').addEventListener('click', toggleFullScreen);
  new ResizeObserver(fitCanvas).observe(screen);
  screen.addEventListener('click', function () { canvas.focus(); });
}
