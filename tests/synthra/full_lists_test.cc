// An old vampire fills both lists: the pickup and psychic purchases up to
// the skill list's 120 entries, then 25 quirks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character.h"
#include "pickup.h"
#include "scripted_dice.h"
#include "skill_tables.h"
#include "stdin_fixture.h"
#include "text.h"
#include "vampire.h"

using FullListsTest = StdinTest;

TEST_F(FullListsTest, AnOldVampireFillsTheSkillAndQuirkLists) {
  synthra::CP punk = solo_character({10, 10, 5, 6, 5, 6, 7, 5, 8});
  feed("y\n");
  {
    // The oldest class at 100 years: 218 points more.
    ScriptedDice dice({{10, 10}, {80, 80}});
    vampire_punk(&punk);
  }
  ASSERT_EQ(punk.puskills, 238);
  punk.stat[PSY] = 13;
  std::snprintf(punk.psycat, sizeof punk.psycat, "aaabbbcccddd");

  // Every ordinary entry a Solo lacks: 13 at level 10, the rest at 1 (218
  // points); then nine psychic skills of category a at 1 point fill the
  // list with 11 points left.
  std::string answers;
  int bought = 0;
  for (int n = 0; n <= kFirstAbility; ++n) {
    if (n == kPsychicEntry || in_solo_package(n)) continue;
    answers += "c\n" + std::to_string(n) + "\n" +
               std::to_string(bought < 13 ? 10 : 1) + "\n";
    ++bought;
  }
  ASSERT_EQ(bought, 101);
  std::vector<Roll> offers;
  for (int k = 0; k < 9; ++k) {
    answers += "c\n109\ns\n0\n1\n";
    // Each offer: three rolls of category a, then skills not held yet.
    for (int j = 1; j <= 3; ++j) offers.insert(offers.end(), {{10, 1}, {12, k + j}});
  }
  feed(answers);
  capture();
  {
    ScriptedDice dice(offers);
    pickup_skills(&punk);
  }
  std::string out = printed();
  EXPECT_NE(out.find("Choose a pickup skill.  You have 238 point(s) left.\n"),
            std::string::npos);
  EXPECT_NE(out.find("Available skills points = 12\n"), std::string::npos);
  EXPECT_EQ(occurrences(out, "Your skill list is full: no further skill can "
                             "be added.\n"),
            1);
  ASSERT_EQ(punk.skills, kSkillSlots);
  EXPECT_EQ(punk.puskills, 11);
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(punk.SK[111 + k].name, kFirstPsychic + k);
    EXPECT_EQ(punk.SK[111 + k].psy, 1);
  }

  std::string quirks;
  for (int i = 0; i < 25; ++i) quirks += "c\n4\n";
  feed(quirks);
  capture();
  {
    NoDice dice;
    vamp_quirks(&punk);
  }
  out = printed();
  EXPECT_EQ(occurrences(out, "Your quirk list is full: no further quirk can "
                             "be recorded.\n"),
            1);
  EXPECT_EQ(out.find("You may stop collecting quirks"), std::string::npos);
  ASSERT_EQ(punk.quirks, kQuirks);
  for (int i = 0; i < kQuirks; ++i) EXPECT_EQ(punk.QU[i], vquirks[4]);
}
