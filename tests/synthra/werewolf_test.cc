/*
 * Runs wolven_punk through its outcomes: not asked at all, declined, lycanthrope and full
 * were-wolf. Each test builds a character, feeds the answers, makes the call and compares the
 * record with a copy taken beforehand. The last test passes the changed record on to
 * pickup_skills, which has to cope with the negative points left in it.
 */
#include "werewolf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "character.h"
#include "pickup.h"
#include "scripted_dice.h"
#include "skill_tables.h"
#include "stdin_fixture.h"

namespace {

const std::string kQuestion =
    "Is this character going to be a were-wolf? (y/n)";
const std::string kKind =
    "Is this character a lycanthrope, or full were-wolf? (l/w)";

// A character as the derived statistics leave it, INT + REF pickup points.
synthra::CP calculated(int16_t intelligence = 6, int16_t reflexes = 7) {
  return character({intelligence, reflexes, 5, 6, 5, 6, 7, 5, 8});
}

}  // namespace

using WolvenPunkTest = StdinTest;

TEST_F(WolvenPunkTest, AVampireIsNeverAsked) {
  synthra::CP punk = calculated();
  punk.vamp = 1;
  synthra::CP before;
  // A byte copy, because the memcmp below also compares padding, which plain assignment need not
  // preserve.
  std::memcpy(&before, &punk, sizeof punk);
  feed("");
  capture();
  wolven_punk(&punk);
  EXPECT_EQ(printed(), "");
  EXPECT_EQ(std::memcmp(&punk, &before, sizeof punk), 0);
}

TEST_F(WolvenPunkTest, NoLeavesTheRecordAsItWas) {
  synthra::CP punk = calculated();
  synthra::CP before;
  std::memcpy(&before, &punk, sizeof punk);
  feed("n\n");
  capture();
  wolven_punk(&punk);
  EXPECT_EQ(printed(), kQuestion);
  EXPECT_EQ(std::memcmp(&punk, &before, sizeof punk), 0);
}

TEST_F(WolvenPunkTest, ALycanthropeGetsItsThreeNotesAndNothingElse) {
  synthra::CP punk = calculated();
  const synthra::CP before = punk;
  feed("y\nl\n");
  capture();
  {
    NoDice dice;
    wolven_punk(&punk);
  }
  EXPECT_EQ(printed(), kQuestion + kKind);
  EXPECT_EQ(punk.wolf, kLycanthrope);
  EXPECT_EQ(punk.psy, 1);
  EXPECT_EQ(punk.stat[EMP], before.stat[EMP] - 1);
  EXPECT_EQ(punk.stat[CL], before.stat[CL] + 1);
  EXPECT_EQ(punk.stat[PSY], 1);
  // Stops the test here if the count is wrong, before the three notes are read.
  ASSERT_EQ(punk.quirks, 3);
  EXPECT_STREQ(punk.QU[0], "Silver weapons do not cause addition damage.");
  EXPECT_STREQ(punk.QU[1],
               "During full moon:  REF +2, BOD +2, STUN -4, for 10 turns.");
  EXPECT_STREQ(punk.QU[2],
               "During full moon:  -1 pt EMP/day until you have killed.");
  // Years, healing, skills and pickup points stay untouched; those changes belong to the full
  // were-wolf.
  EXPECT_EQ(punk.VY, 0);
  EXPECT_EQ(punk.heal, 0);
  EXPECT_EQ(punk.skills, 10);
  EXPECT_EQ(punk.puskills, before.puskills);
}

TEST_F(WolvenPunkTest, AFullWereWolfGetsItsYearsRowAndTheFreeTransform) {
  //                        INT REF CL TECH LK ATT MA EMP BOD PSY
  const int16_t young[10] = {0, 0, 0, 0, 0, 0, 0, -1, 1, 1};
  const int16_t old[10] = {0, 1, 0, 0, 0, 0, 0, -2, 2, 1};
  struct Case {
    int face, years, points;
    const int16_t* change;
    int heal;
  } cases[] = {
      {1, 0, 0, young, 3}, {2, 1, 6, young, 3}, {3, 2, 6, old, 4},
      {4, 3, 10, old, 4},  {6, 5, 18, old, 4},
  };
  for (const Case& c : cases) {
    synthra::CP punk = calculated();
    const synthra::CP before = punk;
    feed("y\nw\n");
    capture();
    {
      ScriptedDice dice({{6, c.face}});  // one die, no more
      wolven_punk(&punk);
    }
    EXPECT_EQ(printed(), kQuestion + kKind);
    EXPECT_EQ(punk.wolf, kFullWereWolf);
    EXPECT_EQ(punk.psy, 1);
    EXPECT_EQ(punk.VY, c.years);
    EXPECT_EQ(punk.heal, c.heal);
    // The free skill still takes 9 pickup points. From 6 + 7 = 13, face 1 leaves 13 + 0 - 9 = 4
    // and face 6 leaves 13 + 18 - 9 = 22.
    EXPECT_EQ(punk.puskills, before.puskills + c.points - 9) << c.years;
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(punk.stat[i], before.stat[i] + c.change[i])
          << c.years << " " << i;
    }
    ASSERT_EQ(punk.skills, 11);
    // The character starts with ten skills in slots 0 to 9, so the added one lands in slot 10.
    EXPECT_EQ(punk.SK[10].name, kTransform);
    // Checks that kTransform really indexes the Transform entry, whose name starts after seven
    // other characters.
    EXPECT_EQ(std::string(short_skills[punk.SK[10].name]).find("Transform"), 7u);
    EXPECT_EQ(punk.SK[10].level, 3);
    EXPECT_EQ(punk.SK[10].psy, 1);
    EXPECT_EQ(punk.quirks, 0);
  }
}

TEST_F(WolvenPunkTest, TheFreeSkillCanLeaveNoPickupPointsAtAll) {
  synthra::CP punk = calculated(2, 2);
  feed("y\nw\n");
  {
    ScriptedDice dice({{6, 1}});
    wolven_punk(&punk);
  }
  // INT 2 + REF 2 gives 4 points, year 0 adds none, and the skill takes 9: 4 - 9 = -5.
  EXPECT_EQ(punk.puskills, -5);
  feed("");
  // Capturing starts only now, which keeps the were-wolf questions out of the text compared below.
  capture();
  pickup_skills(&punk);
  // The heading alone shows that no skill is asked for when the points are below zero.
  EXPECT_EQ(printed(), "Pickup Skills:\n");
  EXPECT_EQ(punk.skills, 11);
}
