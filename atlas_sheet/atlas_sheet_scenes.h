#pragma once

#include <string>
#include <vector>

#include "machine/pc_display.h"

namespace purnakka {

// A screen of the review sheet: pictures painted by the game's own painter at the sizes and on
// the backgrounds the game uses, so they can be judged as the player sees them.
struct SheetScene {
  std::string title;
  Page page;
};

std::vector<SheetScene> PaintSheetScenes();

}  // namespace purnakka
