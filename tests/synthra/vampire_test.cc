#include "vampire.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "character.h"
#include "scripted_dice.h"
#include "stdin_fixture.h"

namespace {

const std::string kQuestion = "Is this character going to be a vampire? (y/n)";

// A character as the derived statistics leave it. REF stands at the top of
// its range and CL at 2, so the age class's changes show they are never
// clamped.
synthra::CP calculated() {
  synthra::CP punk = character({7, 10, 2, 6, 5, 6, 5, 8, 6}, 17);
  punk.stat[RUN] = 25;
  punk.stat[LEAP] = 1;
  punk.stat[HUM] = 80;
  punk.stat[BTM] = -2;
  punk.stat[LIFT] = 30;
  punk.stat[SAVE] = 6;
  return punk;
}

}  // namespace

using VampirePunkTest = StdinTest;

TEST_F(VampirePunkTest, NoLeavesTheRecordAsItWas) {
  synthra::CP punk = calculated();
  synthra::CP before;
  std::memcpy(&before, &punk, sizeof punk);
  feed("n\n");
  capture();
  NoDice dice;
  vampire_punk(&punk);
  EXPECT_EQ(printed(), kQuestion);
  EXPECT_EQ(std::memcmp(&punk, &before, sizeof punk), 0);
}

TEST_F(VampirePunkTest, TheAgeClassGivesYearsPointsBodyFeedingAndHealing) {
  //                         INT REF CL TECH LK ATT MA EMP BOD PSY
  const int16_t young[10] = {0, 1, -1, 0, 0, 0, 1, -1, 0, 1};
  const int16_t grown[10] = {0, 2, -1, 0, 0, 0, 1, -2, 1, 2};
  const int16_t old[10] = {0, 2, -2, 0, 0, 1, 2, -2, 2, 3};
  struct Case {
    int class_face, year_die, year_face, years, points;
    const int16_t* change;
    int feed, heal;
  } cases[] = {
      {1, 2, 1, 0, 0, young, 3, 4},    {5, 2, 2, 1, 6, young, 3, 4},
      {6, 19, 1, 2, 6, grown, 7, 5},   {9, 19, 19, 20, 60, grown, 7, 5},
      {10, 80, 1, 21, 60, old, 14, 6}, {10, 80, 80, 100, 218, old, 14, 6},
  };
  for (const Case& c : cases) {
    synthra::CP punk = calculated();
    const synthra::CP before = punk;
    feed("y\n");
    capture();
    {
      // Two dice, no more: the class, then the years.
      ScriptedDice dice({{10, c.class_face}, {c.year_die, c.year_face}});
      vampire_punk(&punk);
    }
    EXPECT_EQ(printed(), kQuestion);
    EXPECT_EQ(punk.vamp, 1);
    EXPECT_EQ(punk.psy, 1);
    EXPECT_EQ(punk.VY, c.years) << c.class_face << "/" << c.year_face;
    EXPECT_EQ(punk.puskills, before.puskills + c.points) << c.years;
    EXPECT_EQ(punk.feed, c.feed);
    EXPECT_EQ(punk.heal, c.heal);
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(punk.stat[i], before.stat[i] + c.change[i])
          << c.years << " " << i;
    }
    for (int i = 10; i < 17; ++i) EXPECT_EQ(punk.stat[i], before.stat[i]);
    EXPECT_EQ(punk.wolf, 0);
    EXPECT_EQ(punk.quirks, 0);
    EXPECT_EQ(punk.skills, 10);
  }
}
