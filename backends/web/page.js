'use strict';
// The page around the game: the canvas, the keys and buttons, the stored record, and the command
// line from the address (index.html?args=--headless%20--input%20game.txt). The program calls the
// functions of window.purnakkaPage; everything else here belongs to the page.
(function () {
  const kWidth = 320;
  const kHeight = 200;
  const kStoredFolder = '/play';  // the working folder: Data.dat lives here, kept in IndexedDB
  const kShippedRecord = '/shipped/Data.dat';

  const canvas = document.getElementById('canvas');
  const context = canvas.getContext('2d');
  const image = context.createImageData(kWidth, kHeight);
  const pixels = new Uint32Array(image.data.buffer);
  const screen = document.getElementById('screen');
  const stdout = document.getElementById('stdout');
  const message = document.getElementById('message');
  const notice = document.getElementById('notice');

  let colours = new Uint32Array(16);  // the palette as ImageData words
  let keepAspect = true;
  let typing = false;
  let presses = [];
  let printed = [];
  let printTimer = 0;
  let noticeTimer = 0;

  // --- the picture

  function fitCanvas() {
    const shapeHeight = keepAspect ? 240 : 200;
    const scale = Math.min(screen.clientWidth / kWidth, screen.clientHeight / shapeHeight);
    canvas.style.width = Math.max(1, Math.floor(kWidth * scale)) + 'px';
    canvas.style.height = Math.max(1, Math.floor(shapeHeight * scale)) + 'px';
  }

  function paletteWords(rgb) {
    const words = new Uint32Array(16);
    const bytes = new Uint8Array(words.buffer);
    for (let i = 0; i < 16; ++i) {
      bytes.set([rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2], 255], 4 * i);
    }
    return words;
  }

  function paint(page, target) {
    for (let i = 0; i < kWidth * kHeight; ++i) target[i] = colours[page[i] & 15];
  }

  // F12 or the button: the page on view as a PNG download, numbered as the window numbers them.
  function keepPicture(page) {
    const count = Number(localStorage.getItem('purnakka.pictures') || 0) + 1;
    localStorage.setItem('purnakka.pictures', String(count));
    const name = 'purnakka-' + String(count).padStart(4, '0') + '.png';
    const sheet = document.createElement('canvas');
    sheet.width = kWidth;
    sheet.height = kHeight;
    const sheetContext = sheet.getContext('2d');
    const sheetImage = sheetContext.createImageData(kWidth, kHeight);
    paint(page, new Uint32Array(sheetImage.data.buffer));
    sheetContext.putImageData(sheetImage, 0, 0);
    sheet.toBlob(function (blob) {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
    }, 'image/png');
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

  function pressForKey(event) {
    if (event.code in kKeypad && !/^[0-9.,]$/.test(event.key)) return kKeypad[event.code];
    if (event.key in kNamedKeys) return kNamedKeys[event.key];
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    if ((event.ctrlKey || event.altKey || event.metaKey) && !altGraph) return null;
    if (event.shiftKey && event.code in kShiftedDigits) return kShiftedDigits[event.code];
    if (Array.from(event.key).length === 1) return event.key;
    return null;
  }

  function press(name) {
    presses.push(name);
  }

  window.addEventListener('keydown', function (event) {
    if (event.target && event.target.id === 'typed') return;  // the touch text field types itself
    if (event.key === 'Enter' && event.altKey) {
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

  // --- buttons, and the touch controls shown only on touch screens

  document.getElementById('fullscreen').addEventListener('click', toggleFullScreen);
  document.getElementById('picture').addEventListener('click', function () {
    press('f12');
    canvas.focus();
  });

  function setUpTouch() {
    const touch = document.getElementById('touch');
    if (!(window.matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0)) return;
    touch.hidden = false;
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
    const typed = document.getElementById('typed');
    document.getElementById('typing').addEventListener('submit', function (event) {
      event.preventDefault();
      for (const character of Array.from(typed.value)) press(character);
      press('enter');
      typed.value = '';
    });
  }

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

  function notify(text) {
    notice.textContent = text;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(function () { notice.textContent = ''; }, 2000);
  }

  function say(text) {
    message.hidden = false;
    message.textContent += (message.textContent ? '\n' : '') + text;
  }

  // --- the program's standard output, gathered and shown a few times a second (by a timer, so
  // that it goes on in a hidden tab)

  function showPrinted() {
    clearTimeout(printTimer);
    printTimer = 0;
    if (printed.length === 0) return;
    stdout.append(document.createTextNode(printed.join('\n') + '\n'));
    printed = [];
  }

  function print(text) {
    printed.push(text);
    if (!printTimer) printTimer = setTimeout(showPrinted, 100);
  }

  // --- the stored folder: the record survives a reload

  let storedState = '';
  let storing = false;

  function folderState() {
    let state = '';
    for (const name of FS.readdir(kStoredFolder)) {
      if (name === '.' || name === '..') continue;
      const stat = FS.stat(kStoredFolder + '/' + name);
      state += name + ' ' + stat.size + ' ' + stat.mtime.getTime() + '\n';
    }
    return state;
  }

  // IDBFS stores all changes in one IndexedDB transaction: a record written (atomically, by a
  // rename) reaches the database whole or not at all.
  function keepFiles(done) {
    const state = folderState();
    if (storing || state === storedState) {
      if (done) done();
      return;
    }
    storing = true;
    FS.syncfs(false, function (error) {
      storing = false;
      if (error) {
        notify('The record could not be stored in the browser');
      } else {
        storedState = state;
      }
      if (done) done();
    });
  }

  function prepareFiles(fetched) {
    FS.mkdir(kStoredFolder);
    FS.mount(IDBFS, {}, kStoredFolder);
    addRunDependency('stored folder');
    FS.syncfs(true, function (error) {
      if (error) say('The stored record could not be read: ' + error);
      storedState = folderState();
      if (!FS.analyzePath(kStoredFolder + '/Data.dat').exists) {
        FS.writeFile(kStoredFolder + '/Data.dat', FS.readFile(kShippedRecord));
      }
      FS.chdir(kStoredFolder);
      removeRunDependency('stored folder');
    });
    // Files that the command line reads are fetched relative to the page, and only from its own
    // site: a shared link cannot make the page read another site's files.
    for (const file of fetched) {
      const url = new URL(file.url, location.href);
      if (url.origin !== location.origin) {
        say('Cannot fetch ' + file.url + ': only files beside the page are read');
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
        say('Cannot fetch ' + file.url + ': ' + error.message);
      }).finally(function () {
        removeRunDependency(file.path);
      });
    }
  }

  // --- the language: Finnish unless the player chose English; a switch starts the game afresh

  const kLanguageKey = 'purnakka.lang';
  const languageButton = document.getElementById('language');

  function storedLanguage() {
    return localStorage.getItem(kLanguageKey) === 'en' ? 'en' : 'fi';
  }

  function showLanguage() {
    const english = storedLanguage() === 'en';
    document.documentElement.lang = english ? 'en' : 'fi';
    // The button offers the other language, in that language.
    languageButton.lang = english ? 'fi' : 'en';
    languageButton.textContent = english ? 'Suomeksi' : 'In English';
    languageButton.title = english ? 'Pelaa suomeksi (peli alkaa alusta)' :
                                     'Play in English (the game starts again)';
  }

  languageButton.addEventListener('click', function () {
    localStorage.setItem(kLanguageKey, storedLanguage() === 'en' ? 'fi' : 'en');
    // A record just written reaches the browser's store before the page starts again.
    const restart = function () { location.reload(); };
    try {
      keepFiles(restart);
    } catch (error) {
      restart();  // the program has not started yet: nothing to keep
    }
  });

  // --- the command line

  // Options the page keeps for the player between visits: the language of the game's texts.
  function storedArguments() {
    return storedLanguage() === 'en' ? ['--lang', 'en'] : [];
  }

  function commandLine() {
    const given = new URLSearchParams(location.search).get('args') || '';
    const args = storedArguments().concat(given.split(/\s+/).filter(function (a) {
      return a.length > 0;
    }));
    const fetched = [];
    for (let i = 0; i + 1 < args.length; ++i) {
      if (args[i] === '--input' || args[i] === '--timedemo') {
        const path = '/fetched/' + fetched.length + '/' + args[i + 1].split('/').pop();
        fetched.push({url: args[i + 1], path: path});
        args[i + 1] = path;
      }
    }
    return {args: args, fetched: fetched};
  }

  function ended(status) {
    showPrinted();
    const finish = function () {
      if (status !== 0) say('The game ended with exit status ' + status + '.');
      document.title = 'exit ' + status;
    };
    try {
      keepFiles(finish);
    } catch (error) {
      finish();
    }
  }

  window.purnakkaPage = {
    open: function (rgb, aspect) {
      colours = paletteWords(rgb);
      keepAspect = aspect;
      fitCanvas();
    },
    show: function (page) {
      paint(page, pixels);
      context.putImageData(image, 0, 0);
    },
    takePresses: function () {
      const taken = presses.join('\n');
      presses = [];
      return taken;
    },
    keepPicture: keepPicture,
    notify: notify,
    typing: function (on) { typing = on; },
    keepFiles: function () { keepFiles(null); },
    readPads: readPads,
    // A press by its neutral name, for other controls of the page.
    press: press,
  };

  const line = commandLine();
  window.Module = {
    arguments: line.args,
    preRun: [function () { prepareFiles(line.fetched); }],
    print: print,
    printErr: function (text) {
      console.error(text);
      say(text);
    },
    onExit: ended,
    onAbort: function (what) {
      showPrinted();
      say('The game stopped: ' + what);
      document.title = 'exit abort';
    },
  };

  // The picture's room changes with the window, full screen, and the output growing below it.
  new ResizeObserver(fitCanvas).observe(screen);
  screen.addEventListener('click', function () { canvas.focus(); });
  setUpTouch();
  showLanguage();
  fitCanvas();
  canvas.focus();

  const program = document.createElement('script');
  program.src = 'purnakka.js';
  document.body.appendChild(program);
})();
