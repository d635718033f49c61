#pragma once

#include <string>

namespace purnakka {

// The game's one written form of a number: a sign character (a space, or "-") and up to seven
// significant digits in fixed or exponent notation. Callers write one space after it.
std::string FormatNumber(float value);

}  // namespace purnakka
