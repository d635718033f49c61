// The bar's menus (Record, and on a touch screen ☰): one open at a time, inside the window, above
// the bar; a tap or click outside or Esc closes them.

const menus = Array.from(document.querySelectorAll('#bar details'));

// Whether there was one open.
export function closeMenus() {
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

export function placeOpenMenus() {
  for (const menu of menus) {
    if (menu.open) placeMenu(menu);
  }
}

export function setUpMenus() {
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
