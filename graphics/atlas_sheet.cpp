#include "graphics/atlas_sheet.h"

namespace purnakka {

bool WriteAtlasSheet(const std::string& /*path*/) { return false; }

}  // namespace purnakka
