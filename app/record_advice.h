#pragma once

#include <string>

#include "app/record_location.h"

namespace purnakka {

// The way to a record of an installed program, in the host's words (app/record_advice_posix.cpp,
// _windows.cpp): on Linux the menu's --user-record and the installed copy, on Windows the record
// in %APPDATA% and the Data.dat beside purnakka.exe. What it says fits the record asked for: the
// one named with --data, or the Data.dat of the working directory.
std::string InstalledRecordAdvice(const RecordRequest& request);

}  // namespace purnakka
