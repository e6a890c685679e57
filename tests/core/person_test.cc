/*
 * Checks that make_person and make_family turn scripted dice into the right table entries, in a
 * fixed order of rolls. A stored person field is the face less one, while family texts are
 * pointers into the tables. Since the script fixes the order, moving a roll in the generator means
 * changing the scripts here too.
 */
#include "person.h"

#include <gtest/gtest.h>

#include <vector>

#include "family_record.h"
#include "record_parts.h"
#include "scripted_dice.h"
#include "tables.h"

TEST(MakePerson, FillsAllNineFieldsInFieldOrderFromD10Rolls) {
  // The nine faces all differ, so two fields filled in the wrong order would show up.
  ScriptedDice dice({{10, 3}, {10, 1}, {10, 10}, {10, 4}, {10, 5},
                     {10, 6}, {10, 7}, {10, 8}, {10, 9}});
  PERSON P{};
  make_person(&P);
  const std::vector<int> fields = {P.style[0], P.style[1], P.style[2],
                                   P.race,     P.mot[0],   P.mot[1],
                                   P.mot[2],   P.mot[3],   P.mot[4]};
  EXPECT_EQ(fields, (std::vector<int>{2, 0, 9, 3, 4, 5, 6, 7, 8}));
}

TEST(MakeFamily, ParentsAndStatusRollsTurnBetweenSixAndSeven) {
  struct Case {
    std::vector<Roll> rolls;
    const char* parents;
    const char* status;
  } cases[] = {
      // rank, parents 6 and what befell them, status 6 and the tragedy,
      // childhood, siblings 8 (none)
      {{{10, 2}, {10, 6}, {10, 3}, {10, 6}, {10, 4}, {10, 5}, {10, 8}},
       parents_bad[2], fam_tragedy[3]},
      // 7 needs no second die: the next roll is already the status's
      {{{10, 2}, {10, 7}, {10, 7}, {10, 5}, {10, 8}},
       "Both parents are living",
       "Family status is okay even if parents are missing or dead"},
  };
  for (const Case& c : cases) {
    ScriptedDice dice(c.rolls);
    FamilyRecord punk{};
    make_family(&punk);
    EXPECT_EQ(punk.family[0], fam_rank[1]);
    EXPECT_STREQ(punk.family[1], c.parents);
    EXPECT_STREQ(punk.family[2], c.status);
    // The childhood roll is next to last in both scripts: its 5 picks child_envir[4].
    EXPECT_EQ(punk.family[3], child_envir[c.rolls[c.rolls.size() - 2].face - 1]);
    EXPECT_EQ(punk.sib, 0);
  }
}

TEST(MakeFamily, SiblingRollOfSevenFillsAllSlotsAndEightMeansNone) {
  for (int roll : {7, 8, 10}) {
    std::vector<Roll> rolls = {{10, 1}, {10, 7}, {10, 7}, {10, 1}, {10, roll}};
    const int siblings = roll == 7 ? 7 : 0;
    for (int i = 0; i < siblings; ++i) {
      // Each sibling takes a d4, a d10 and a d5, and the remainders keep the faces within the
      // smaller dice. Sibling 5 rolls 2, 6 and 1, which give gender[1], older[5] and sib_feel[0].
      rolls.insert(rolls.end(), {{4, 1 + i % 4}, {10, 1 + i}, {5, 1 + i % 5}});
    }
    ScriptedDice dice(rolls);
    FamilyRecord punk{};
    // These two values only serve to show that make_family leaves the other fields alone.
    punk.stat[INT] = 9;
    punk.eb = 1234;
    make_family(&punk);
    ASSERT_EQ(punk.sib, siblings) << roll;
    for (int i = 0; i < punk.sib; ++i) {
      EXPECT_EQ(punk.SI[i].trait[0], gender[i % 4]);
      EXPECT_EQ(punk.SI[i].trait[1], older[i]);
      EXPECT_EQ(punk.SI[i].trait[2], sib_feel[i % 5]);
    }
    EXPECT_EQ(punk.stat[INT], 9);  // nothing outside the family is touched
    EXPECT_EQ(punk.eb, 1234);
  }
}
