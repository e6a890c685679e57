#include "derived.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "dice.h"
#include "person.h"
#include "record.h"
#include "stdin_fixture.h"

namespace {

// A character as the earlier steps leave it, with the supernatural fields
// and PSY dirty so that clearing them shows.
synthra::CP character(int wage, int ability_level) {
  synthra::CP punk{};
  const int16_t stats[9] = {6, 7, 5, 6, 5, 6, 7, 5, 8};
  for (int i = 0; i < 9; ++i) punk.stat[i] = stats[i];
  punk.wage = static_cast<int16_t>(wage);
  punk.SK[0].level = static_cast<int16_t>(ability_level);
  punk.vamp = punk.VY = punk.feed = punk.heal = punk.wolf = punk.psy = 3;
  punk.stat[PSY] = 9;
  return punk;
}

// The money roll that follows srand(seed): the first d3.
int money_roll(unsigned seed) {
  std::srand(seed);
  return die_roll(1, 3);
}

}  // namespace

using CalcPunkTest = StdinTest;

TEST_F(CalcPunkTest, DerivesTheStatisticsAndClearsTheSupernaturalFields) {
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
    synthra::CP punk = character(1000, 4);
    punk.stat[MA] = static_cast<int16_t>(c.ma);
    punk.stat[EMP] = static_cast<int16_t>(c.emp);
    punk.stat[BOD] = static_cast<int16_t>(c.bod);
    capture();
    calc_punk(&punk);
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
  const struct {
    int level, wage;
  } cases[] = {{1, 1000}, {5, 1000},  {6, 1000}, {7, 2000},
               {8, 3000}, {9, 4000}, {10, 5000}};
  for (const auto& c : cases) {
    synthra::CP punk = character(1000, c.level);
    const int months = money_roll(42);
    std::srand(42);
    capture();
    calc_punk(&punk);
    printed();
    EXPECT_EQ(punk.wage, c.wage) << c.level;
    EXPECT_EQ(punk.eb, months * c.wage) << c.level;
  }
}

TEST_F(CalcPunkTest, ALawyerAtLevelTenWithThreeMonthsStartsWith34500) {
  unsigned seed = 1;
  while (money_roll(seed) != 3) ++seed;
  synthra::CP punk = character(2300, 10);
  std::srand(seed);
  capture();
  calc_punk(&punk);
  printed();
  EXPECT_EQ(punk.wage, 11500);
  EXPECT_EQ(punk.eb, 34500);
}

TEST_F(CalcPunkTest, TheMoneyIsRolledBeforeTheFamilyBackground) {
  for (unsigned seed : {7u, 1234u, 54321u}) {
    synthra::CP expected{};
    std::srand(seed);
    const int months = die_roll(1, 3);
    make_family(&expected);

    synthra::CP punk = character(1500, 3);
    std::srand(seed);
    capture();
    calc_punk(&punk);
    printed();
    EXPECT_EQ(punk.eb, months * 1500);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(punk.family[i], expected.family[i]) << seed;
    ASSERT_EQ(punk.sib, expected.sib) << seed;
    for (int s = 0; s < punk.sib; ++s) {
      for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(punk.SI[s].trait[t], expected.SI[s].trait[t]);
      }
    }
    // Nothing else is rolled: the generator goes on after the family's rolls.
    const int next = std::rand();
    std::srand(seed);
    die_roll(1, 3);
    make_family(&expected);
    EXPECT_EQ(next, std::rand()) << seed;
  }
}
