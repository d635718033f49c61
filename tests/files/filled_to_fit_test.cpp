#include "files/filled_to_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace purnakka {
namespace {

// A call that writes `text` as GetModuleFileNameW does: cut off to the room less one, the end
// in the last place, and the whole room told, when the text and its end do not fit.
struct CutOff {
  std::string text;
  int calls = 0;
  std::size_t operator()(char* buffer, std::size_t room) {
    ++calls;
    const std::size_t written = std::min(text.size(), room - 1);
    std::copy_n(text.begin(), written, buffer);
    buffer[written] = '\0';
    return text.size() < room ? text.size() : room;
  }
};

TEST(FilledToFitTest, GivesTheWholeTextAtAnyLengthAroundTheRoom) {
  constexpr std::size_t kRoom = 8;
  const struct {
    std::size_t length;
    int calls;
  } cases[] = {{1, 1},         {kRoom - 1, 1}, {kRoom, 2},
               {kRoom + 1, 2}, {2 * kRoom, 3}, {2 * kRoom + 1, 3}};
  for (const auto& c : cases) {
    std::string text;
    for (std::size_t i = 0; i < c.length; ++i)
      text += static_cast<char>('a' + i % 26);
    CutOff fill{text};
    EXPECT_EQ(FilledToFit<char>(kRoom, std::ref(fill)), text) << c.length;
    EXPECT_EQ(fill.calls, c.calls) << c.length;
  }
}

TEST(FilledToFitTest, AFailedCallGivesNothing) {
  EXPECT_EQ(FilledToFit<char>(8, [](char*, std::size_t) { return std::size_t{0}; }), "");
}

}  // namespace
}  // namespace purnakka
