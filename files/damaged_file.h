#pragma once

#include <string>

#include "machine/result.h"

namespace purnakka {

// Moves a damaged file out of the way under a name beside it that says so, "NAME.damaged" (then
// "NAME.damaged-2", "NAME.damaged-3", ...), never over another file and never deleting anything.
// A symbolic link stays: the file it names is moved. The new name, or the system's cause.
// Callers hold the record's lock, so no other copy of the game picks the same name meanwhile.
Result<std::string> MoveDamagedAside(const std::string& path);

}  // namespace purnakka
