#include "points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character.h"
#include "record.h"
#include "skill_tables.h"
#include "stdin_fixture.h"
#include "text.h"

namespace {

const std::string kHeading =
    "Distribute Skill Points:\nDo you want short or long skill names? (s/l) ";
const std::string kAccept = "Are these acceptable?  (y/n) ";
const std::string kShort = "Insufficient points for remaining skills.  Restarting.\n";

synthra::CP solo() {
  synthra::CP punk{};
  for (int i = 0; i < 10; ++i) punk.SK[i].name = static_cast<int16_t>(kSolo[i]);
  punk.skills = 10;
  return punk;
}

std::string listing(const char* const* names) {
  std::string text;
  for (int skill : kSolo) text += std::string(names[skill]) + "\n";
  return text + "\n";
}

// The prompts of consecutive entries from `first` on, with the points left
// before each; in long mode each is preceded by the entry's long text.
std::string prompts(const std::vector<int>& lefts, bool long_names = false,
                    int first = 0) {
  std::string text;
  for (int i = first; i < first + static_cast<int>(lefts.size()); ++i) {
    if (long_names) text += std::string(long_skills[kSolo[i]]) + "\n";
    text += formatted("%2d skill points, %2d skills left->  %s = ",
                      lefts[i - first], 10 - i, short_skills[kSolo[i]]);
  }
  return text;
}

std::vector<int> levels(const synthra::CP& punk) {
  std::vector<int> held;
  for (int i = 0; i < 10; ++i) held.push_back(punk.SK[i].level);
  return held;
}

const std::vector<int> kFours(10, 4);
const std::string kFoursPass = prompts({40, 36, 32, 28, 24, 20, 16, 12, 8, 4});

}  // namespace

using DistPointsTest = StdinTest;

TEST_F(DistPointsTest, APassEndsOnlyWhenExactlyFortyPointsAreSpent) {
  struct Case {
    const char* what;
    std::vector<int> levels;  // typed before ten 4s are accepted; empty: none
    std::string transcript;   // what they print before the 4s
  } cases[] = {
      {"ten 4s", {}, ""},
      // 6 points for the 6 entries after the fourth, none left after the last.
      {"10, 10, 10, 4, six 1s", {10, 10, 10, 4, 1, 1, 1, 1, 1, 1},
       prompts({40, 30, 20, 10, 6, 5, 4, 3, 2, 1}) + kAccept},
      {"10, 10, 10, 5", {10, 10, 10, 5}, prompts({40, 30, 20, 10}) + kShort},
      {"nine 1s, then 10", {1, 1, 1, 1, 1, 1, 1, 1, 1, 10},
       prompts({40, 39, 38, 37, 36, 35, 34, 33, 32, 31}) +
           "21 remaining skill points.  Restarting.\n"},
      // Overspending on the last entry is a shortage, not a remainder.
      {"nine 4s, then 10", {4, 4, 4, 4, 4, 4, 4, 4, 4, 10}, kFoursPass + kShort},
  };
  for (const Case& c : cases) {
    // An accepted pass ends the step; a restart goes on to the 4s.
    const bool accepted = c.transcript.find(kAccept) != std::string::npos;
    feed("s\n" + answers(c.levels) + (accepted ? "y\n" : answers(kFours) + "y\n"));
    capture();
    synthra::CP punk = solo();
    dist_points(&punk);
    EXPECT_EQ(printed(), kHeading + listing(short_skills) + c.transcript +
                             (accepted ? "" : kFoursPass + kAccept))
        << c.what;
    EXPECT_EQ(levels(punk), accepted ? c.levels : kFours) << c.what;
  }
}

TEST_F(DistPointsTest, PromptsCountPointsAndEntriesInTwoColumns) {
  feed("s\n" + answers(kFours) + "y\n");
  capture();
  synthra::CP punk = solo();
  dist_points(&punk);
  const std::string out = printed();
  // The first prompt follows the blank line after the list; the last one
  // counts " 1" entry left.
  EXPECT_NE(out.find("\n\n40 skill points, 10 skills left->  "
                     "(SPEC) Combat Sense                 = "),
            std::string::npos);
  EXPECT_NE(out.find(" 4 skill points,  1 skills left->  "
                     "(REF)  Stealth                      = "),
            std::string::npos);
}

TEST_F(DistPointsTest, LevelsLieInOneToTen) {
  feed("s\n0\n11\n4\n" + answers(std::vector<int>(9, 4)) + "y\n");
  capture();
  synthra::CP punk = solo();
  dist_points(&punk);
  const std::string retry = "Number out of range.  Min = 1, Max = 10.  Retry: ";
  EXPECT_EQ(printed(), kHeading + listing(short_skills) + prompts({40}) +
                           retry + retry +
                           prompts({36, 32, 28, 24, 20, 16, 12, 8, 4}, false, 1) +
                           kAccept);
  EXPECT_EQ(levels(punk), kFours);
}

TEST_F(DistPointsTest, LongNamesPrecedeEachPromptThatStillShowsTheShortName) {
  feed("l\n" + answers(kFours) + "y\n");
  capture();
  synthra::CP punk = solo();
  dist_points(&punk);
  EXPECT_EQ(printed(), kHeading + listing(long_skills) +
                           prompts({40, 36, 32, 28, 24, 20, 16, 12, 8, 4}, true) +
                           kAccept);
}

TEST_F(DistPointsTest, DecliningRedoesThePassWithoutListingAgain) {
  const std::vector<int> second = {10, 10, 10, 1, 1, 1, 1, 2, 2, 2};
  feed("s\n" + answers(kFours) + "n\n" + answers(second) + "y\n");
  capture();
  synthra::CP punk = solo();
  dist_points(&punk);
  EXPECT_EQ(printed(), kHeading + listing(short_skills) + kFoursPass + kAccept +
                           prompts({40, 30, 20, 10, 9, 8, 7, 6, 4, 2}) + kAccept);
  EXPECT_EQ(levels(punk), second);
}
