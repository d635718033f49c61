// Game pads in the standard layout, read for the program, which turns them into keys as the
// window does.

// Buttons of the standard layout in the order the program reads them: A, X, Y, the left and
// right shoulder, Start, Back, then the d-pad's left, right, up and down.
const kPadButtons = [0, 2, 3, 4, 5, 9, 8, 14, 15, 12, 13];

// Each of the first `count` pads into its slot of `state`: that it is there, its buttons, the
// left stick's two axes and the right trigger.
export function readPads(state, count) {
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
