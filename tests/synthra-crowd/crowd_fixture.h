// Members played in the test's own process, in a folder of their own that
// the fixture removes, and the marks a refused answer leaves in a dialogue.
#pragma once

#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "gtest/gtest.h"
#include "member.h"
#include "replace_file.h"
#include "temp_dir.h"

// A test whose members write their sheets into a fresh folder.
class CrowdFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(getcwd(home_, sizeof home_), nullptr);
    ASSERT_EQ(chdir(folder_.path().c_str()), 0);
    // Sheets made by the thousand are never flushed to the disk one by one.
    defer_disk_sync();
  }
  void TearDown() override { ASSERT_EQ(chdir(home_), 0); }

  // Plays one member at `clock`, the lines of `typed` given first; its
  // sheet stays in the folder as "member".
  Member play(CrowdProgram program, const PlayerBrief& brief, long long clock,
              const std::vector<std::string>& typed = {}) {
    Member member;
    member.name = "member";
    member.file = "member";
    member.clock = clock;
    play_member(program, brief, member, typed);
    return member;
  }

  TempDir folder_;

 private:
  char home_[4096] = {};
};

// The first sign in `dialogue` that the program refused an answer: a retry
// message, a refused purchase or quirk, a pass of points started over, or
// points that bought no psychic level (the purchase's three lines printed
// again at once). Empty when there is none.
inline std::string refusal_in(std::string_view dialogue) {
  static constexpr std::string_view kMarks[] = {
      "Invalid input -- not one of",
      "Number out of range.",
      "Restarting.",
      "Invalid skill choice.",
      "You already have that skill",
      "You have no psychic abilities, or your PSY stat is low.",
      "You already hold every psychic skill of your categories.",
      "Your skill list is full",
      "Your quirk list is full",
      "Cannot create file",
      "etc.\nAvailable skills points",
  };
  for (std::string_view mark : kMarks) {
    if (dialogue.find(mark) != std::string_view::npos) return std::string(mark);
  }
  return {};
}
