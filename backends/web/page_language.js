// The page's language: Finnish unless the player chose English, or the address did; the button
// offers the other one, and a switch starts the game afresh.
import {settings} from './page_settings.js';
import {use} from './page_texts.js';

const kLanguageKey = 'purnakka.lang';
const languageButton = document.getElementById('language');

export function storedLanguage() {
  return settings.get(kLanguageKey) === 'en' ? 'en' : 'fi';
}

// The page in the command line's language, and the button that switches.
export function setUpLanguage(line) {
  let language = line.language;
  use(language);
  // The button offers the other language, in that language.
  languageButton.lang = language === 'en' ? 'fi' : 'en';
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
}
