#pragma once

#include <string_view>

#include "machine/pc_display.h"

namespace purnakka {

// A fatal error's report on the page on view, as the old program left it: the fault, and under
// it what a key then does.
void ShowErrorReport(PcDisplay& display, std::string_view fault);

}  // namespace purnakka
