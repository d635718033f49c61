'use strict';
// The page around the game: the canvas, the keys and buttons, the messages, and the command line
// from the address (index.html?args=--headless%20--input%20game.txt). The program calls the
// functions of window.purnakkaPage; everything else here belongs to the page. What the page
// keeps is page_storage.js; loading the program and the offline copy, page_loading.js; the
// page's words, in Finnish and English, page_texts.js.
//
// Two kinds of run. The page's own play (no ?args=, or only --lang) works in the stored folder:
// the player's record. A run given by a link works in a scratch folder with a copy of the shipped
// record; nothing it writes is ever stored, and what it writes is offered for download when it
// ends. So no link can change what the page keeps.
(function () {
  const kWidth = 320;
  const kHeight = 200;

  const canvas = document.getElementById('canvas');
  // Opaque and desynchronized: the browser neither blends the picture over the page nor waits
  // for the page's own frame to take a new one.
  const context = canvas.getContext('2d', {alpha: false, desynchronized: true});
  const image = context.createImageData(kWidth, kHeight);
  const pixels = new Uint32Array(image.data.buffer);
  // Only changed rows are drawn, so a canvas that the browser lost and gave back blank gets the
  // whole picture again.
  canvas.addEventListener('contextrestored', function () { context.putImageData(image, 0, 0); });
  const screen = document.getElementById('screen');
  const stdout = document.getElementById('stdout');
  const message = document.getElementById('message');
  const notice = document.getElementById('notice');
  const storageLine = document.getElementById('storage');
  const glance = document.getElementById('glance');
  const endedPanel = document.getElementById('ended');
  const texts = window.PurnakkaTexts;
  const text = texts.text;

  let colours = new Uint32Array(16);  // the palette as ImageData words
  let keepAspect = true;
  let typing = false;
  let inPlay = false;
  let paused = false;
  let running = false;  // the program has started and not yet ended
  let presses = [];
  let recordHeld = true;
  let printed = [];
  let printTimer = 0;
  let noticeTimer = 0;

  const kept = PurnakkaStorage({
    say: say,
    notify: notify,
    showStorage: showStorage,
    download: download,
    text: text,
  });
  const settings = kept.settings;
  const loader = PurnakkaLoading({sayWithReload: sayWithReload, text: text});

  // --- the language: Finnish unless the player chose English; a switch starts the game afresh

  const kLanguageKey = 'purnakka.lang';
  const languageButton = document.getElementById('language');

  function storedLanguage() {
    return settings.get(kLanguageKey) === 'en' ? 'en' : 'fi';
  }

  let language = storedLanguage();
  const line = commandLine();  // the address may choose the language

  function showLanguage() {
    texts.use(language);
    // The button offers the other language, in that language.
    languageButton.lang = language === 'en' ? 'fi' : 'en';
  }

  languageButton.addEventListener('click', function () {
    language = language === 'en' ? 'fi' : 'en';
    const kept = settings.set(kLanguageKey, language);
    if (kept && !line.languageGiven) {
      location.reload();
      return;
    }
    // Where nothing is kept, or the address chose the language, the address carries the choice.
    const address = new URL(location.href);
    address.searchParams.set('args', '--lang ' + language);
    location.assign(address.href);
  });

  // --- the picture

  const kScaleKey = 'purnakka.scale';
  let wholePixels = settings.get(kScaleKey) === 'whole';
  const wholeButton = document.getElementById('whole');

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

  function fitCanvas() {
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

  function showScaling() {
    wholeButton.setAttribute('aria-pressed', wholePixels ? 'true' : 'false');
  }

  wholeButton.addEventListener('click', function () {
    wholePixels = !wholePixels;
    settings.set(kScaleKey, wholePixels ? 'whole' : 'fit');
    showScaling();
    fitCanvas();
  });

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

  function download(name, blob) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  }

  // F12 or the button: the page on view as a PNG download, numbered as the window numbers them.
  let picturesThisVisit = 0;
  function keepPicture(page) {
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

  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (screen.requestFullscreen) {
      screen.requestFullscreen().catch(function () {});
    }
    canvas.focus();
  }

  // --- keys: the DOM's keys as the neutral names the program knows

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

  function press(name) {
    // At a prompt every Enter ends the line with what the touch text field holds.
    if (name === 'enter' && typing) sendTypedText();
    presses.push(name);
  }

  // A button or field with the focus keeps its own keys (Enter and space press a button, Tab
  // moves on); every other key is the game's.
  function keptByControl(event) {
    const target = event.target;
    if (!target || target === canvas || !target.closest) return false;
    if (target.closest('#typing')) return true;  // the touch text field types itself
    if (!target.closest('button, a, input, summary, select, textarea')) return false;
    return event.key === 'Enter' || event.key === ' ' || event.key === 'Tab';
  }

  window.addEventListener('keydown', function (event) {
    // Esc closes an open menu of the bar, and only that.
    if (event.key === 'Escape' && closeMenus()) {
      event.preventDefault();
      return;
    }
    if (!running || keptByControl(event)) return;
    // Tab reaches the page's buttons, except in play, where it would take the keys away.
    if (event.key === 'Tab' && !inPlay) return;
    if (event.key === 'Enter' && event.altKey && !altGraph(event)) {
      if (!event.repeat) toggleFullScreen();
      event.preventDefault();
      return;
    }
    if ((event.key === 'f' || event.key === 'F') && !typing && !event.ctrlKey && !event.altKey &&
        !event.metaKey) {
      if (!event.repeat) toggleFullScreen();
      event.preventDefault();
      return;
    }
    const name = pressForKey(event);
    if (name === null) return;
    event.preventDefault();
    if (name === 'f12' && event.repeat) return;
    press(name);
  });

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
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) {
      goneAway();
    } else {
      cameBack();
    }
  });
  window.addEventListener('blur', goneAway);
  window.addEventListener('focus', cameBack);

  // --- buttons, and the touch controls shown only on touch screens

  // A button or menu clicked with the mouse or tapped gives the keys back to the game, so that
  // no key meant for the game presses it (a keyboard's Enter or space on a button leaves the
  // focus there, for the next Tab).
  document.getElementById('bar').addEventListener('click', function (event) {
    if (event.detail > 0 && event.target.closest('button, summary')) canvas.focus();
  });
  document.getElementById('fullscreen').addEventListener('click', toggleFullScreen);
  document.getElementById('picture').addEventListener('click', function () {
    press('f12');
    canvas.focus();
  });

  function setUpTouch() {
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

  // --- the touch text field: at a prompt it takes the focus, so that a phone shows its keyboard,
  // and every Enter (the keys', the phone's own, a keyboard's) ends the line with what it holds

  const typedField = document.getElementById('typed');

  function sendTypedText() {
    for (const character of Array.from(typedField.value)) presses.push(character);
    typedField.value = '';
  }

  function typingLine(on) {
    typing = on;
    document.body.classList.toggle('typing', on);
    typedField.value = '';
    if (on && document.body.classList.contains('touch')) {
      typedField.focus({preventScroll: true});
    } else if (!on && document.activeElement === typedField) {
      canvas.focus({preventScroll: true});  // and the phone's keyboard goes
    }
    showStatus();
  }

  // --- the touch controls as the player has them: bigger or smaller, for the left hand or the
  // right, remembered

  const kTouchSizeKey = 'purnakka.touchSize';
  const kTouchHandKey = 'purnakka.touchHand';
  const kTouchSizes = [0.85, 1, 1.2, 1.4];  // of the size that fits a phone upright
  const kNormalSize = 1;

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

  // --- the bar's menus (Record, and on a touch screen ☰): one open at a time, inside the window,
  // above the bar; a tap or click outside or Esc closes them

  const menus = Array.from(document.querySelectorAll('#bar details'));

  function closeMenus() {
    let closed = false;
    for (const menu of menus) {
      if (menu.open) {
        menu.open = false;
        closed = true;
      }
    }
    return closed;
  }

  // Above its own button where the bar's width lets it, else moved in.
  function placeMenu(menu) {
    const panel = menu.querySelector('.menu');
    const bar = document.getElementById('bar').getBoundingClientRect();
    const button = menu.querySelector('summary').getBoundingClientRect();
    const room = bar.width - panel.offsetWidth;
    panel.style.left = Math.max(0, Math.min(button.left - bar.left, room)) + 'px';
  }

  function placeOpenMenus() {
    for (const menu of menus) {
      if (menu.open) placeMenu(menu);
    }
  }

  function setUpMenus() {
    window.addEventListener('resize', placeOpenMenus);
    for (const menu of menus) {
      menu.addEventListener('toggle', function () {
        if (!menu.open) return;
        for (const other of menus) {
          if (other !== menu) other.open = false;
        }
        placeMenu(menu);
      });
    }
    document.addEventListener('pointerdown', function (event) {
      for (const menu of menus) {
        if (menu.open && !menu.contains(event.target)) menu.open = false;
      }
    }, true);
  }

  // --- the line under the picture: a moment's notice, or the pause and how to go on, or else
  // the keys of the screen at a glance. The picture itself stays the game's.

  function showStatus() {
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

  function showPause(on) {
    paused = on;
    showStatus();
  }

  // On a touch screen a tap on the picture ends the pause.
  canvas.addEventListener('pointerdown', function () {
    if (paused && document.body.classList.contains('touch')) press('p');
  });

  // --- game pads in the standard layout: the program turns them into keys as the window does

  // Buttons of the standard layout in the order the program reads them: A, X, Y, the left and
  // right shoulder, Start, Back, then the d-pad's left, right, up and down.
  const kPadButtons = [0, 2, 3, 4, 5, 9, 8, 14, 15, 12, 13];

  function readPads(state, count) {
    state.fill(0);
    const pads = navigator.getGamepads ? navigator.getGamepads() : [];
    let slot = 0;
    for (const pad of pads) {
      if (!pad || !pad.connected || pad.mapping !== 'standard' || slot >= count) continue;
      const values = [1];
      for (const button of kPadButtons) {
        values.push(pad.buttons[button] && pad.buttons[button].pressed ? 1 : 0);
      }
      values.push(pad.axes[0] || 0, pad.axes[1] || 0, pad.buttons[7] ? pad.buttons[7].value : 0);
      state.set(values, slot * values.length);
      ++slot;
    }
  }

  // --- the page's messages: a moment's notice under the picture, a lasting line about the
  // record, and the alert for errors

  function notify(words) {
    notice.textContent = words;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(function () { notice.textContent = ''; }, 3000);
  }

  function say(words) {
    message.hidden = false;
    message.textContent += (message.textContent ? '\n' : '') + words;
  }

  function sayWithReload(words) {
    say(words);
    const again = document.createElement('button');
    again.type = 'button';
    again.textContent = text('reload');
    again.addEventListener('click', function () { location.reload(); });
    message.append(document.createElement('br'), again);
  }

  function showStorage(words) {
    storageLine.textContent = words;
    storageLine.hidden = !words;
  }

  // The program's notices (the platform's, in English) in the page's words.
  const kProgramNotices = [
    [/^picture saved as (.*)$/, 'pictureSaved'],
    [/^cannot save the picture: (.*)$/, 'pictureNotSaved'],
  ];

  function programNotice(words) {
    for (const [pattern, name] of kProgramNotices) {
      const found = pattern.exec(words);
      if (found) {
        notify(text(name, found[1]));
        return;
      }
    }
    notify(words);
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

  function print(text) {
    if (line.ownPlay) {
      console.log(text);
      return;
    }
    printed.push(text);
    if (!printTimer) printTimer = setTimeout(showPrinted, 100);
  }

  function prepareFiles(fetched) {
    kept.prepare(line.ownPlay);
    // Files that the command line reads are fetched relative to the page, and only from its own
    // site: a shared link cannot make the page read another site's files.
    for (const file of fetched) {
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

  // --- the command line

  function commandLine() {
    const given = (new URLSearchParams(location.search).get('args') || '').split(/\s+/).filter(
        function (a) { return a.length > 0; });
    // The language alone writes nothing: that is still the page's own play.
    const ownPlay = given.length === 0 || (given.length === 2 && given[0] === '--lang');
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
    return {args: args, fetched: fetched, ownPlay: ownPlay, languageGiven: given.length === 2};
  }

  // --- the end: what the game ended with, the files a link's run wrote, and a new start

  function ended(status) {
    running = false;
    inPlay = false;
    showPrinted();
    if (status !== 0) say(text('exitStatus', status));
    document.getElementById('ended-text').textContent = text(status === 0 ? 'ended' : 'stopped');
    kept.offerWrittenFiles(document.getElementById('outputs'));
    endedPanel.hidden = false;
    showStatus();
    // The focus stays where it was: the player's next key, meant for the game, must not press
    // Play again. Tab reaches it.
    document.title = 'exit ' + status;
  }

  document.getElementById('again').addEventListener('click', function () {
    location.reload();
  });

  window.purnakkaPage = {
    open: function (rgb, aspect) {
      colours = paletteWords(rgb);
      keepAspect = aspect;
      fitCanvas();
    },
    // The page on view, of which only `count` rows from `first` changed since the last call.
    show: function (page, first, count) {
      if (count === 0) return;
      paint(page, pixels, first, first + count);
      context.putImageData(image, 0, 0, 0, first, kWidth, count);
    },
    takePresses: function () {
      const taken = presses.join('\n');
      presses = [];
      return taken;
    },
    keepPicture: keepPicture,
    notify: programNotice,
    typing: typingLine,
    inPlay: function (on) {
      inPlay = on;
      showStatus();
    },
    paused: showPause,
    // The game's hold on the record: asked for, then looked at each step until it is there.
    takeRecord: function (path) {
      recordHeld = false;
      kept.takeRecord(path).finally(function () { recordHeld = true; });
    },
    recordHeld: function () { return recordHeld; },
    giveRecordBack: kept.giveRecordBack,
    readPads: readPads,
    // A press by its neutral name, for other controls of the page.
    press: press,
  };

  window.Module = {
    arguments: line.args,
    preRun: [function () { prepareFiles(line.fetched); }],
    onRuntimeInitialized: function () { running = true; },
    instantiateWasm: loader.instantiateProgram,
    print: print,
    printErr: function (text) {
      console.error(text);
      say(text);
    },
    onExit: ended,
    onAbort: function (what) {
      running = false;
      showPrinted();
      say(text('abort', what));
      document.title = 'exit abort';
    },
  };

  // The picture's room changes with the window, full screen, and the output growing below it.
  new ResizeObserver(fitCanvas).observe(screen);
  screen.addEventListener('click', function () { canvas.focus(); });
  showLanguage();
  kept.showRecordState();
  setUpTouch();
  setUpMenus();
  showScaling();
  showStatus();
  fitCanvas();
  canvas.focus();
  const told = kept.toldBeforeReload();
  if (told) notify(told);
  loader.watchForUpdates();
  loader.showProgress(0, 0);

  loader.loadProgram();
})();
