/*
 * Checks which lines and which changes to money and statistics make_years produces for given dice.
 * Each case scripts the rolls of a single year, runs make_years on zeroed data and compares the
 * first year and the totals with the expected ones. A second test fixes how many years an age
 * stands for: the years start at sixteen, and the current age itself is not one of them.
 */
#include "history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_parts.h"
#include "scripted_dice.h"
#include "tables.h"

namespace {

// Only the first num entries of event belong to the year, so the rest are not looked at.
std::vector<std::string> lines(const YEAR& year) {
  return std::vector<std::string>(year.event, year.event + year.num);
}

// Nine d10 for the person a year brings.
std::vector<Roll> person_rolls() { return std::vector<Roll>(9, Roll{10, 1}); }

}  // namespace

// In each row the first d10 picks the kind of year and later dice the details. Take the debt row:
// 1 and 1 lead to a disaster, the third 1 picks disaster[0], the fourth picks the loss, where a 5
// means 500 eb, and the 2 on the d5 picks gonna_do[1].
TEST(MakeYears, EachKindOfYearRollsItsLinesAndEffects) {
  struct Case {
    const char* what;
    std::vector<Roll> rolls;
    std::vector<std::string> lines;
    int eb, ref, cl, att;
    bool person;
  } cases[] = {
      {"debt", {{10, 1}, {10, 1}, {10, 1}, {10, 5}, {5, 2}},
       {"Disaster Strikes", disaster[0], "You lost some eb in a bad deal", gonna_do[1]},
       -500, 0, 0, 0, false},
      {"disfiguring accident, band 1 to 4", {{10, 3}, {10, 3}, {10, 5}, {10, 4}, {5, 1}},
       {"Disaster Strikes", disaster[4], "Horribly disfigured from accident", gonna_do[0]},
       0, 0, 0, -5, false},
      {"other accident, band 5 and 6", {{10, 3}, {10, 3}, {10, 5}, {10, 5}, {5, 1}},
       {"Disaster Strikes", disaster[4], "Hospitalized for 1d10 months", gonna_do[0]},
       0, 0, 0, 0, false},
      {"nervous disorder", {{10, 2}, {10, 9}, {10, 10}, {10, 3}, {5, 5}},
       {"Disaster Strikes", disaster[9], "A nervous disorder", gonna_do[4]},
       0, -1, 0, 0, false},
      {"psychosis", {{10, 2}, {10, 9}, {10, 10}, {10, 10}, {5, 5}},
       {"Disaster Strikes", disaster[9],
        "Major psychosis.  Voices, violent, irrational, etc.", gonna_do[4]},
       0, -1, -1, 0, false},
      {"accusation, band 9", {{10, 1}, {10, 1}, {10, 7}, {10, 9}, {5, 3}},
       {"Disaster Strikes", disaster[6], "The accusation is treason", gonna_do[2]},
       0, 0, 0, 0, false},
      {"money found", {{10, 1}, {10, 2}, {10, 2}, {10, 7}},
       {"You get lucky", lucky[1]}, 700, 0, 0, 0, false},
      {"a connection, band 8 to 10", {{10, 1}, {10, 2}, {10, 1}, {10, 8}},
       {"You get lucky", lucky[0], "It's in the boardroom of a megacorp"}, 0, 0, 0, 0, false},
      {"a friend", {{10, 4}, {10, 5}, {10, 3}},
       {"Made a friend", buddy[2]}, 0, 0, 0, 0, true},
      {"an enemy", {{10, 6}, {10, 6}, {10, 1}, {10, 2}, {5, 3}, {10, 4}},
       {"Made an enemy", enemy[0], cause[1], whatcha_do[2], resources[3]},
       0, 0, 0, 0, true},
      {"tragic love", {{10, 7}, {10, 5}, {10, 2}, {10, 3}},
       {"Tragic love affair", tragic_love[1], mutual_feel[2]}, 0, 0, 0, 0, true},
      {"happy love", {{10, 8}, {10, 4}}, {"Happy love affair"}, 0, 0, 0, 0, false},
      {"nothing", {{10, 10}}, {"Nothing happened this year"}, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    // The case is const, so its rolls are copied before the nine for the person are added. They
    // come last because the person is rolled after the year's own lines.
    std::vector<Roll> rolls = c.rolls;
    if (c.person) {
      const std::vector<Roll> person = person_rolls();
      rolls.insert(rolls.end(), person.begin(), person.end());
    }
    // Everything starts at zero, so the values checked below are exactly the changes this one year
    // made.
    YEAR years[kYears] = {};
    int32_t eb = 0;
    int16_t stat[kStats] = {};
    {
      // The inner scope keeps the scripted dice in place for the call under test only.
      ScriptedDice dice(rolls);
      make_years(17, years, &eb, stat);
    }
    EXPECT_EQ(lines(years[0]), c.lines) << c.what;
    EXPECT_EQ(eb, c.eb) << c.what;
    EXPECT_EQ(stat[REF], c.ref) << c.what;
    EXPECT_EQ(stat[CL], c.cl) << c.what;
    EXPECT_EQ(stat[ATT], c.att) << c.what;
    EXPECT_EQ(years[0].pflag, c.person ? 1 : 0) << c.what;
  }
}

TEST(MakeYears, AgeSixteenRollsNothingAndEachYearFromSixteenRollsOne) {
  YEAR years[kYears] = {};
  int32_t eb = 0;
  int16_t stat[kStats] = {};
  {
    NoDice dice;
    make_years(16, years, &eb, stat);
  }
  {
    // Age 28 covers the years 16 to 27, so twelve rolls are scripted, each a 9 for a quiet year.
    // The loop below visits the entire array and would show a slot left unfilled.
    ScriptedDice dice(std::vector<Roll>(12, Roll{10, 9}));
    make_years(28, years, &eb, stat);
  }
  for (const YEAR& year : years) {
    EXPECT_EQ(lines(year), std::vector<std::string>{"Nothing happened this year"});
  }
}
