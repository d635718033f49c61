/*
 * Checks how PlayerNotices gathers messages and hands them to a dialog function. Keep stands in
 * for the real dialog and appends each call to `shown`, so the tests can count the dialogs and
 * compare kind and text without opening a window.
 */
#include "app/player_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace purnakka {
namespace {

// Global because Keep is a plain function without state of its own; SetUp empties it so that no
// test sees another's dialogs.
std::vector<std::pair<Backend::Message, std::string>> shown;

void Keep(Backend::Message kind, const std::string& message) {
  shown.emplace_back(kind, message);
}

class PlayerNoticesTest : public ::testing::Test {
 protected:
  void SetUp() override { shown.clear(); }
};

// What the start told comes in one dialog; an error that ends the run comes first, in an error
// dialog; what is shown is not shown again.
TEST_F(PlayerNoticesTest, TheStartsNoticesComeInOneDialogOnce) {
  PlayerNotices notices(true, Keep);
  notices.Tell("settings.conf:1: unknown setting \"scael\"; the line is ignored");
  notices.Tell("the record file was kept aside");
  notices.Show();
  // The first call used up both notices, so this one must open nothing.
  notices.Show();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, Backend::Message::kNotice);
  EXPECT_EQ(shown[0].second,
            "settings.conf:1: unknown setting \"scael\"; the line is ignored\n\n"
            "the record file was kept aside");
  notices.Tell("a notice");
  notices.Show("File not found\n\nno record file here");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].first, Backend::Message::kError);
  EXPECT_EQ(shown[1].second, "File not found\n\nno record file here\n\na notice");
}

TEST_F(PlayerNoticesTest, ALongListIsCutAndSaysWhereTheRestIs) {
  PlayerNotices notices(true, Keep);
  for (int line = 1; line <= 11; ++line)
    notices.Tell("line " + std::to_string(line));
  notices.Show();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].second.find("line 9"), std::string::npos);
  EXPECT_NE(shown[0].second.find("line 8\n\n(and 3 more, on standard error)"), std::string::npos)
      << shown[0].second;
}

TEST_F(PlayerNoticesTest, ARunWithoutDialogsShowsNone) {
  PlayerNotices notices(false, Keep);
  notices.Tell("a notice");
  // Even an error that ends the run opens no dialog here.
  notices.Show("an error");
  EXPECT_TRUE(shown.empty());
}

TEST(ShowsDialogs, NeverForARunWithoutAWindow) {
  EXPECT_FALSE(ShowsDialogs(false));
}

}  // namespace
}  // namespace purnakka
