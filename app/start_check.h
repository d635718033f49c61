#pragma once

#include "app/player_messages.h"
#include "platform/platform.h"

namespace purnakka {

// Before a window opens: the record file is looked at as the game will read it after the opening
// story (a damaged player's record moved aside and the shipped one put in place), so that a player
// hears of a missing or damaged record at once, not half a minute later; then what the player
// must know of the start is shown, in one dialog where the run shows dialogs. Gives 0 to go on,
// or the status that ends the run (the fault said on standard error and in the dialog).
int CheckTheStart(bool window, const PlatformSettings& settings, PlayerNotices& notices);

}  // namespace purnakka
