// The page's own words, Finnish (the game's language, and the page's unless the player chose
// English) beside English: every text of its buttons, menus, messages and panels is a row here,
// and no other file holds one. The game's own texts are the program's (game/text_catalogue.cpp).
//
// An element of index.html names its row by data-text (its content), data-title (its title),
// data-label (its aria-label) and data-placeholder; a script asks text(name, ...values), each
// {0}, {1}, ... taking a value.
const kRows = {
  // The loading and the ended panels over the picture.
  loading: ['Peliä ladataan', 'Loading the game'],
  loadingPart: ['Peliä ladataan: {0} % ({1} / {2})', 'Loading the game: {0} % ({1} of {2})'],
  loadingSoFar: ['Peliä ladataan: {0}', 'Loading the game: {0}'],
  kilobytes: ['{0} kt', '{0} kB'],
  ended: ['Peli on päättynyt.', 'The game has ended.'],
  stopped: ['Peli pysähtyi.', 'The game stopped.'],
  again: ['Pelaa uudelleen', 'Play again'],
  downloadFile: ['Lataa', 'Download'],

  // The bar; the language button offers the other language in that language.
  fullScreen: ['Koko näyttö', 'Full screen'],
  fullScreenTitle: ['Koko näyttö (F, Alt+Enter)', 'Full screen (F, Alt+Enter)'],
  picture: ['Kuva', 'Picture'],
  pictureTitle: ['Tallenna kuva (F12)', 'Save the picture (F12)'],
  whole: ['Pikselitarkka', 'Whole pixels'],
  wholeTitle: ['Suurenna kuvaa vain kokonaisin kerroin: jokainen pikseli yhtä suuri',
               'Scale the picture by whole numbers only: every pixel the same size'],
  otherLanguage: ['In English', 'Suomeksi'],
  otherLanguageTitle: ['Play in English (the game starts again)',
                       'Pelaa suomeksi (peli alkaa alusta)'],
  update: ['Uusi versio: lataa sivu', 'New version: reload'],

  // The Record menu.
  record: ['Ennätys', 'Record'],
  export: ['Vie', 'Export'],
  exportTitle: ['Lataa ennätyksesi tiedostona Data.dat', 'Download your record as Data.dat'],
  import: ['Tuo…', 'Import…'],
  importTitle: ['Ota Data.dat-tiedosto ennätykseksesi', 'Take a Data.dat as your record'],
  reset: ['Nollaa…', 'Reset…'],
  resetTitle: ['Pane pelin mukana tullut ennätys omasi tilalle',
               'Put the shipped record in place of yours'],
  recordStarting: ['Ennätystä luetaan…', 'Reading the record…'],
  recordKept: ['Ennätyksesi säilyy tässä selaimessa.', 'Your record is kept in this browser.'],
  recordKeptPrivate: [
    'Ennätyksesi säilyy tässä selaimessa. Yksityinen ikkuna unohtaa sen, kun se suljetaan.',
    'Your record is kept in this browser. A private window forgets it when closed.'],
  recordNotKept: ['Tämä selain ei säilytä ennätystäsi: se säilyy, kunnes sivu suljetaan.',
                  'Your record is not kept by this browser: it lasts until the page closes.'],
  recordOfLink: [
    'Linkin ajo ei säilytä mitään eikä koske ennätykseesi: avaa sivu ilman ?args=-osaa, niin ' +
        'pelaat omalla ennätykselläsi.',
    'A link\'s run keeps nothing and leaves your record alone: open the page without ?args= ' +
        'for your record.'],
  nothingToExport: ['Vietävää ennätystä ei vielä ole', 'There is no record to export yet'],
  notImported: ['Ei tuotu: {0} ei ole ennätys ({1}). Ennätyksesi on ennallaan.',
                'Not imported: {0} is not a record ({1}). Your record is as it was.'],
  notRead: ['Ei tuotu: tiedostoa {0} ei voitu lukea ({1}).',
            'Not imported: {0} could not be read ({1}).'],
  tooLong: ['se on aivan liian pitkä ennätykseksi', 'it is far too long for a record'],
  endsBefore: ['se loppuu ennen kohtaa {0} yhdestätoista',
               'it ends before item {0} of the eleven'],
  notANumber: ['kohta {0} ei ole luku', 'item {0} is not a number'],
  notACheckWord: ['kohta 10 ei ole tarkistussana', 'item 10 is not a check word'],
  imported: ['Tiedoston {0} ennätys on nyt sinun; peli alkoi alusta.',
             'The record of {0} is now yours; the game started again.'],
  resetAsk: ['Pannaanko pelin mukana tullut ennätys omasi tilalle? Paras pelisi ja ' +
                 'peliminuuttisi menetetään (Vie tallentaa ensin kopion).',
             'Put the shipped record in place of yours? Your best game and minutes of play ' +
                 'are lost (Export keeps a copy first).'],
  resetDone: ['Ennätys on taas pelin mukana tullut; peli alkoi alusta.',
              'The record is the shipped one again; the game started again.'],

  // The line about the record under the bar.
  notKept: ['Ennätystä ei säilytetä: {0}. Peli jatkuu; sen ennätys säilyy, kunnes sivu ' +
                'suljetaan.',
            'The record is not kept: {0}. The game plays on; its record lasts until the page ' +
                'closes.'],
  siteDataBlocked: ['selain ei anna sivun säilyttää tietoja (sivuston tiedot on estetty)',
                    'this browser does not let the page keep data (site data is blocked)'],
  storageFailed: ['selaimen tallennustila petti ({0})', 'the browser\'s storage failed ({0})'],
  noStorage: ['tällä selaimella ei ole tallennustilaa sivuille',
              'this browser has no storage for pages'],
  indexedDbShut: ['IndexedDB ei aukea', 'IndexedDB does not open'],
  indexedDbBlocked: ['IndexedDB on estetty', 'IndexedDB is blocked'],
  linkRun: ['Tämä ajo tuli osoitteesta: se pelaa kopiolla pelin mukana tulleesta ennätyksestä ' +
                'eikä säilytä mitään; mitä se kirjoittaa, tarjotaan ladattavaksi, kun se ' +
                'päättyy.',
            'This run was given by the address: it plays with a copy of the shipped record ' +
                'and keeps nothing; what it writes is offered for download when it ends.'],

  // Messages.
  reload: ['Lataa uudelleen', 'Reload'],
  exitStatus: ['Peli päättyi paluuarvolla {0}.', 'The game ended with exit status {0}.'],
  abort: ['Peli pysähtyi: {0}', 'The game stopped: {0}'],
  notBeside: ['Tiedostoa {0} ei haeta: sivu lukee vain omalla sivustollaan olevia tiedostoja',
              'Cannot fetch {0}: only files beside the page are read'],
  notFetched: ['Tiedostoa {0} ei saatu: {1}', 'Cannot fetch {0}: {1}'],
  damaged: ['Pelin ohjelma ({0}) saapui katkenneena tai vioittuneena. Lataa sivu uudelleen, ' +
                'niin se haetaan uudestaan.',
            'The game\'s program ({0}) arrived cut or damaged. Reload the page to fetch it ' +
                'again.'],
  filesNotFetched: ['Pelin tiedostoja ei saatu ({0}). Tarkista verkkoyhteys ja lataa sivu ' +
                        'uudelleen.',
                    'The game\'s files could not be fetched ({0}). Check the connection and ' +
                        'reload the page.'],
  network: ['verkko: {0}', 'the network: {0}'],
  pictureSaved: ['Kuva tallennettu: {0}', 'Picture saved as {0}'],
  pictureNotSaved: ['Kuvaa ei voitu tallentaa: {0}', 'Cannot save the picture: {0}'],

  // The keys at a glance under the picture, and the pause in their place.
  keysOnTitle: ['Välilyönti: pelaa · 1–3: vaikeustaso · Enter: salasana · Esc: ulos pelistä',
                'Space: play · 1–3: difficulty · Enter: password · Esc: quit the game'],
  keysOnTitleTouch: ['Ammu: pelaa · 1–3: vaikeustaso · Enter: salasana · Esc: ulos pelistä',
                     'Fire: play · 1–3: difficulty · Enter: password · Esc: quit the game'],
  keysInPlay: ['Nuolet: tähtäys · Välilyönti: laukaus · 1–4: ase · P: tauko · Esc: harakiri',
               'Arrows: aim · Space: shoot · 1–4: weapon · P: pause · Esc: hara-kiri'],
  keysInPlayTouch: ['Nuolet: tähtäys · Ammu: laukaus · 1–4: ase · P: tauko · Esc: harakiri',
                    'Arrows: aim · Fire: shoot · 1–4: weapon · P: pause · Esc: hara-kiri'],
  keysOfPage: ['F: koko näyttö · F12: kuva', 'F: full screen · F12: picture'],
  keysAtPrompt: ['Kirjoita ja paina Enter', 'Type, then Enter'],
  keysAtPromptTouch: ['Kirjoita kenttään ja paina Enter', 'Type in the field, then Enter'],
  paused: ['Peli on tauolla. Jatka painamalla P.', 'The game is paused. Press P to go on.'],
  pausedTouch: ['Peli on tauolla. Jatka napauttamalla kuvaa tai P:tä.',
                'The game is paused. Tap the picture or P to go on.'],

  // The touch controls and their menu.
  up: ['Ylös', 'Up'],
  left: ['Vasemmalle', 'Left'],
  right: ['Oikealle', 'Right'],
  down: ['Alas', 'Down'],
  fire: ['Ammu', 'Fire'],
  pauseKey: ['Tauko', 'Pause'],
  typed: ['Salasana tai nimi', 'Password or name'],
  menu: ['Valikko', 'Menu'],
  bigger: ['Isommat', 'Bigger'],
  smaller: ['Pienemmät', 'Smaller'],
  leftHanded: ['Vasenkätiselle', 'Left-handed'],
};
const kLanguages = ['fi', 'en'];
let column = 0;

export function text(name) {
  const row = kRows[name];
  if (!row) throw new Error('the page has no text ' + name);
  const values = Array.prototype.slice.call(arguments, 1);
  return row[column].replace(/\{([0-9])\}/g, function (_, index) { return values[index]; });
}

// The page in the language, `<html lang>` following: every element that names a row.
export function use(language) {
  column = Math.max(0, kLanguages.indexOf(language));
  document.documentElement.lang = kLanguages[column];
  for (const element of document.querySelectorAll('[data-text]')) {
    element.textContent = text(element.dataset.text);
  }
  for (const [name, attribute] of [['title', 'title'], ['label', 'aria-label'],
                                   ['placeholder', 'placeholder']]) {
    for (const element of document.querySelectorAll('[data-' + name + ']')) {
      element.setAttribute(attribute, text(element.dataset[name]));
    }
  }
}

// Every row, for the check that each has both languages alike.
export const rows = kRows;
