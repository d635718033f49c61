// What the page keeps of its own: its settings in localStorage, and one message for the next load
// of this tab. Every use is guarded: a browser that blocks site data, or whose storage fails,
// still plays the game, with nothing kept.

export const settings = {
  get: function (key) {
    try {
      return window.localStorage.getItem(key);
    } catch (error) {
      return null;
    }
  },
  set: function (key, value) {
    try {
      window.localStorage.setItem(key, value);
      return true;
    } catch (error) {
      return false;
    }
  },
  remove: function (key) {
    try {
      window.localStorage.removeItem(key);
    } catch (error) {
      // nothing kept, nothing to remove
    }
  },
};

// One message for the next page load of this tab (after an import, say).
export function tellAfterReload(text) {
  try {
    window.sessionStorage.setItem('purnakka.told', text);
  } catch (error) {
    // the message is lost with the storage: the reload still happens
  }
}

export function toldBeforeReload() {
  try {
    const text = window.sessionStorage.getItem('purnakka.told');
    window.sessionStorage.removeItem('purnakka.told');
    return text;
  } catch (error) {
    return null;
  }
}
