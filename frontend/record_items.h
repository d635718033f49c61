#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace purnakka {

// Takes the items of Data.dat from its bytes the way the game's sequential file input does:
// quoted texts, texts up to a comma or CR, numbers up to a space, comma or CR, a CR ending the
// line together with the LF behind it.
class RecordItemReader {
 public:
  explicit RecordItemReader(std::string_view bytes) : bytes_(bytes) {}

  // Nothing when the file ends before an item begins; an item cut off by the end of the file is
  // taken as far as it goes.
  std::optional<std::string> Text();
  std::optional<float> Number();
  // A number item as it stands in the file, before it is read as a number.
  std::optional<std::string> NumberItem();

 private:
  bool AtEnd() const { return at_ >= bytes_.size(); }
  void SkipSpaces();
  // After an item: spaces are passed over, then a comma, or a CR and its LF, ends it.
  void EndItem();

  std::string_view bytes_;
  std::size_t at_ = 0;
};

// The value of a number item: an optional sign, digits with an optional decimal point, an
// optional exponent ("E" or "D" and a signed whole number). Reading stops at the first byte that
// does not fit; an item without digits is 0. Values beyond a float saturate to +-FLT_MAX, values
// too small for one become 0.
float ParseRecordNumber(std::string_view item);

// Whether a number item has the form of a number as the game writes it and has always read it:
// an optional sign, digits with an optional decimal point (or a point and digits), then an
// optional exponent, "E" or "D" (or "e", "d"), an optional sign and digits. Anything else in a
// number's place means the file is no record.
bool IsRecordNumber(std::string_view item);

// A text as a line of Data.dat (without the line end), so that the reader gives it back.
std::string RecordTextItem(std::string_view text);

}  // namespace purnakka
