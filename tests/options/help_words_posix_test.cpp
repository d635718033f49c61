#include "options/help_words.h"

#include <gtest/gtest.h>

#include <string>

#include "support/program_run.h"

namespace purnakka {
namespace {

// The README's table of options is the Linux program's --help, the host's words included.
TEST(HelpWordsTest, AreTheReadmes) {
  const std::string readme = testing::ReadFileText(PURNAKKA_SOURCE_DIR "/README.md");
  for (const auto& [option, words] :
       {std::pair{"--config FILE", kHelpWords.config}, std::pair{"--data FILE", kHelpWords.data},
        std::pair{"--user-record", kHelpWords.userRecord}}) {
    const std::string row = "| `" + std::string(option) + "` | " + std::string(words) + " |";
    EXPECT_NE(readme.find(row), std::string::npos) << row;
  }
}

}  // namespace
}  // namespace purnakka
