/*
 * Runs calc_punk on a prepared character with scripted dice and checks what it leaves in the
 * character: derived statistics, wage, money and family background. Each test dirties or sets the
 * fields it cares about, starts capturing the output, and plays the dice in an inner scope that
 * ends before the results are read. The scripts must list the rolls in the order the code makes
 * them, the money's d3 first and the family's dice after it.
 */
#include "derived.h"

#include <gtest/gtest.h>

#include <vector>

#include "character.h"
#include "record.h"
#include "scripted_dice.h"
#include "stdin_fixture.h"
#include "tables.h"

namespace {

// The typical character with a base wage and a special ability's level,
// the supernatural fields and PSY dirty so that clearing them shows.
synthra::CP before_calculating(int wage, int ability_level) {
  synthra::CP punk = character();
  punk.stat[REP] = 0;
  punk.wage = static_cast<int16_t>(wage);
  punk.SK[0].level = static_cast<int16_t>(ability_level);
  punk.vamp = punk.VY = punk.feed = punk.heal = punk.wolf = punk.psy = 3;
  punk.stat[PSY] = 9;
  return punk;
}

// The money's d3, then a family background of rank 1, both parents living,
// status okay, childhood 1 and no siblings.
std::vector<Roll> money_then_family(int months) {
  // Each roll is the die's sides and then its result.
  return {{3, months}, {10, 1}, {10, 7}, {10, 7}, {10, 1}, {10, 8}};
}

}  // namespace

using CalcPunkTest = StdinTest;

TEST_F(CalcPunkTest, DerivesTheStatisticsAndClearsTheSupernaturalFields) {
  // The row 7, 10, 4 reads: run 7 x 5 = 35, leap 35 / 20 = 1 rounded down, humanity 10 x 10 = 100,
  // lift 4 x 5 = 20 and save 4. MA and BOD each take every value from 2 to 10 once, so each step
  // of btm is met.
  struct Case {
    int ma, emp, bod;
    int run, leap, hum, btm, lift, save;
  } cases[] = {
      {3, 7, 2, 15, 0, 70, 0, 10, 2},    {10, 7, 10, 50, 2, 70, -4, 50, 10},
      {4, 2, 3, 20, 1, 20, -1, 15, 3},   {7, 10, 4, 35, 1, 100, -1, 20, 4},
      {8, 5, 5, 40, 2, 50, -2, 25, 5},   {2, 6, 6, 10, 0, 60, -2, 30, 6},
      {5, 3, 7, 25, 1, 30, -2, 35, 7},   {6, 4, 8, 30, 1, 40, -3, 40, 8},
      {9, 8, 9, 45, 2, 80, -3, 45, 9},
  };
  for (const Case& c : cases) {
    synthra::CP punk = before_calculating(1000, 4);
    punk.stat[MA] = static_cast<int16_t>(c.ma);
    punk.stat[EMP] = static_cast<int16_t>(c.emp);
    punk.stat[BOD] = static_cast<int16_t>(c.bod);
    capture();
    {
      ScriptedDice dice(money_then_family(1));
      calc_punk(&punk);
    }
    EXPECT_EQ(printed(), "Calculating:\n");
    // PSY to SAVE.
    EXPECT_EQ(std::vector<int>(punk.stat + PSY, punk.stat + kStats),
              (std::vector<int>{0, 1, c.run, c.leap, c.hum, c.btm, c.lift, c.save}))
        << "MA " << c.ma << ", EMP " << c.emp << ", BOD " << c.bod;
    EXPECT_EQ(punk.puskills, 6 + 7);  // INT + REF
    const int16_t cleared[6] = {punk.vamp, punk.VY,   punk.feed,
                                punk.heal, punk.wolf, punk.psy};
    for (int16_t field : cleared) EXPECT_EQ(field, 0);
  }
}

TEST_F(CalcPunkTest, AboveLevelFiveTheSpecialAbilityMultipliesTheWage) {
  // Above level 5 the wage is multiplied by the level less 5, so level 6 still leaves it as it
  // was. In the last row 2300 x 5 = 11500, and three months make 34500, more than a signed 16-bit
  // field could hold.
  const struct {
    int level, wage, base, months, eb;
  } cases[] = {{1, 1000, 1000, 2, 2000},   {5, 1000, 1000, 1, 1000},
               {6, 1000, 1000, 3, 3000},   {7, 2000, 1000, 2, 4000},
               {8, 3000, 1000, 1, 3000},   {9, 4000, 1000, 2, 8000},
               {10, 5000, 1000, 3, 15000}, {10, 11500, 2300, 3, 34500}};
  for (const auto& c : cases) {
    synthra::CP punk = before_calculating(c.base, c.level);
    capture();
    {
      ScriptedDice dice(money_then_family(c.months));
      calc_punk(&punk);
    }
    printed();
    EXPECT_EQ(punk.wage, c.wage) << c.level;
    EXPECT_EQ(punk.eb, c.eb) << c.level;
  }
}

TEST_F(CalcPunkTest, TheMoneyIsRolledBeforeTheFamilyBackground) {
  synthra::CP punk = before_calculating(1500, 3);
  capture();
  {
    // The d3 first; the family's dice follow, and nothing after them.
    ScriptedDice dice({{3, 2},
                       {10, 4},
                       {10, 3}, {10, 2},
                       {10, 9},
                       {10, 6},
                       {10, 1},
                       {4, 4}, {10, 10}, {5, 5}});
    calc_punk(&punk);
  }
  printed();
  // Level 3 leaves the wage at 1500, and the d3's 2 doubles it.
  EXPECT_EQ(punk.eb, 3000);
  // A table is indexed by the roll less one: the 4 picks entry 3 here, and the sibling's 4, 10 and
  // 5 pick entries 3, 9 and 4.
  EXPECT_EQ(punk.family[0], fam_rank[3]);
  EXPECT_EQ(punk.family[1], parents_bad[1]);
  EXPECT_STREQ(punk.family[2],
               "Family status is okay even if parents are missing or dead");
  EXPECT_EQ(punk.family[3], child_envir[5]);
  ASSERT_EQ(punk.sib, 1);
  EXPECT_EQ(punk.SI[0].trait[0], gender[3]);
  EXPECT_EQ(punk.SI[0].trait[1], older[9]);
  EXPECT_EQ(punk.SI[0].trait[2], sib_feel[4]);
}
