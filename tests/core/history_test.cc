/*
 * Drives make_years with scripted dice and compares the text, money, statistics and person flag it
 * leaves behind. The roll lists follow the order in which the generator draws, so a roll added,
 * dropped or moved there shifts the meaning of the later ones, and these lists must change with
 * it. Two table tests run single years through roll_year, one checking a year's whole outcome, the
 * other one line at each band edge. The last test checks how many years an age brings.
 */
#include "history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_parts.h"
#include "scripted_dice.h"
#include "tables.h"

namespace {

// Copies the first num events into strings, so that comparisons with table entries go by text,
// order and count. A year with num 0 gives an empty list.
std::vector<std::string> lines(const YEAR& year) {
  return std::vector<std::string>(year.event, year.event + year.num);
}

// Nine d10 for the person a year brings.
std::vector<Roll> person_rolls() { return std::vector<Roll>(9, Roll{10, 1}); }

// The one year of a character of 17 that `rolls` make, a person's nine
// d10 after them when the year brings one, and what it did to the money
// and the statistics.
struct RolledYear {
  // Everything starts at zero, so the values read back are the changes themselves: a REF of -1
  // means that the year took one point.
  YEAR years[kYears] = {};
  int32_t eb = 0;
  int16_t stat[kStats] = {};
};
// Takes the rolls by value because it appends to them; the rows of the test tables stay as
// written. At age 17 there is one year to make, the one from 16, and it lands in years[0].
RolledYear roll_year(std::vector<Roll> rolls, bool person) {
  if (person) {
    const std::vector<Roll> met = person_rolls();
    rolls.insert(rolls.end(), met.begin(), met.end());
  }
  RolledYear rolled;
  // make_years has no dice parameter, so the script must be set up before the call and stay alive
  // through it.
  ScriptedDice dice(rolls);
  make_years(17, rolled.years, &rolled.eb, rolled.stat);
  return rolled;
}

}  // namespace

TEST(MakeYears, EachKindOfYearRollsItsLinesAndEffects) {
  // For debt, the d10 of 1 picks a year of disaster or luck, the odd 1 makes it a disaster, row 1
  // picks disaster[0], the 5 costs 5 * 100 = 500 eb and the d5 of 2 picks gonna_do[1]. An even
  // second roll turns the same kind to luck: in the money row, row 2 picks lucky[1] and the 7
  // brings 700 eb.
  struct Case {
    const char* what;
    std::vector<Roll> rolls;
    std::vector<std::string> lines;
    // Expected values after the year, checked for every row, so a 0 demands that this year leaves
    // the field alone.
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
    const RolledYear rolled = roll_year(c.rolls, c.person);
    const YEAR* years = rolled.years;
    const int32_t eb = rolled.eb;
    const int16_t* stat = rolled.stat;
    EXPECT_EQ(lines(years[0]), c.lines) << c.what;
    EXPECT_EQ(eb, c.eb) << c.what;
    EXPECT_EQ(stat[REF], c.ref) << c.what;
    EXPECT_EQ(stat[CL], c.cl) << c.what;
    EXPECT_EQ(stat[ATT], c.att) << c.what;
    EXPECT_EQ(years[0].pflag, c.person ? 1 : 0) << c.what;
  }
}

// The rolls of a disaster of `row` whose detail's sub-roll is `sub`.
std::vector<Roll> disaster_rolls(int row, int sub) {
  // The leading 1, 1 gives a disaster, `row` counts from 1 (row 10 is disaster[9]) and the closing
  // d5 is fixed at 1. This suits only rows that roll for a detail: row 2 does not, so its edge
  // entry lists its rolls by hand.
  return {{10, 1}, {10, 1}, {10, row}, {10, sub}, {5, 1}};
}

// A table row at each edge of every band that picks a year's kind, its
// event or its detail: a band grown or shrunk by one shows in another line.
TEST(MakeYears, EachEdgeOfEveryBandPicksItsEntry) {
  // Values on both sides of a border pin it down. For blackmail, 3 gives one text, 4 and 7 the
  // next and 8 the last; were the first band to reach 4, the row for 4 would fail. Some edges rest
  // on the test above, such as accusation 9, which gives treason there.
  struct Edge {
    const char* what;
    std::vector<Roll> rolls;
    // Counts from 0: the heading that names the kind of year, then the table entry, then the
    // detail or note.
    std::size_t line;  // the line the band picks
    std::string text;
    bool person;
  } const edges[] = {
      {"kind 3: disaster or luck", {{10, 3}, {10, 3}, {10, 2}, {5, 1}}, 0, "Disaster Strikes", false},
      {"kind 3, even: luck", {{10, 3}, {10, 10}, {10, 2}, {10, 1}}, 0, "You get lucky", false},
      {"kind 4: friend or enemy", {{10, 4}, {10, 1}, {10, 1}}, 0, "Made a friend", true},
      {"kind 6, 5: a friend", {{10, 6}, {10, 5}, {10, 1}}, 0, "Made a friend", true},
      {"kind 6, 6: an enemy", {{10, 6}, {10, 6}, {10, 1}, {10, 1}, {5, 1}, {10, 1}}, 0,
       "Made an enemy", true},
      {"kind 7: love", {{10, 7}, {10, 1}}, 0, "Happy love affair", false},
      {"kind 8: love", {{10, 8}, {10, 10}}, 0, "Fast affairs and hot dates", false},
      {"kind 9: nothing", {{10, 9}}, 0, "Nothing happened this year", false},
      {"love 4: happy", {{10, 7}, {10, 4}}, 0, "Happy love affair", false},
      {"love 5: tragic", {{10, 7}, {10, 5}, {10, 1}, {10, 1}}, 0, "Tragic love affair", true},
      {"love 6: problems", {{10, 7}, {10, 6}, {10, 1}, {10, 1}}, 0, "Love affair with problems",
       true},
      {"love 7: problems", {{10, 7}, {10, 7}, {10, 4}, {10, 9}}, 0, "Love affair with problems",
       true},
      {"love 7: the problem", {{10, 7}, {10, 7}, {10, 4}, {10, 9}}, 1, problem_love[3], true},
      {"love 7: the feelings", {{10, 7}, {10, 7}, {10, 4}, {10, 9}}, 2, mutual_feel[8], true},
      {"love 8: fast", {{10, 7}, {10, 8}}, 0, "Fast affairs and hot dates", false},
      {"blackmail 3", disaster_rolls(4, 3), 2, "You are being blackmailed", false},
      {"blackmail 4", disaster_rolls(4, 4), 2, "A secret of yours was exposed", false},
      {"blackmail 7", disaster_rolls(4, 7), 2, "A secret of yours was exposed", false},
      {"blackmail 8", disaster_rolls(4, 8), 2, "A close friend sold you out", false},
      {"accident 4", disaster_rolls(5, 4), 2, "Horribly disfigured from accident", false},
      {"accident 5", disaster_rolls(5, 5), 2, "Hospitalized for 1d10 months", false},
      {"accident 6", disaster_rolls(5, 6), 2, "Hospitalized for 1d10 months", false},
      {"accident 7", disaster_rolls(5, 7), 2, "Lost months of memory, and rumors fill the gap", false},
      {"accident 8", disaster_rolls(5, 8), 2, "Lost months of memory, and rumors fill the gap", false},
      {"accident 9", disaster_rolls(5, 9), 2, "Blamed for it, though it wasn't your fault", false},
      {"killed 5", disaster_rolls(6, 5), 2, "They died accidentally", false},
      {"killed 6", disaster_rolls(6, 6), 2, "They were murdered by persons unknown", false},
      {"killed 8", disaster_rolls(6, 8), 2, "They were murdered by persons unknown", false},
      {"killed 9", disaster_rolls(6, 9), 2, "They were murdered and you know who did it", false},
      {"accusation 3", disaster_rolls(7, 3), 2, "The accusation is theft", false},
      {"accusation 4", disaster_rolls(7, 4), 2, "The accusation is fraud", false},
      {"accusation 5", disaster_rolls(7, 5), 2, "The accusation is fraud", false},
      {"accusation 6", disaster_rolls(7, 6), 2, "The accusation is murder", false},
      {"accusation 8", disaster_rolls(7, 8), 2, "The accusation is murder", false},
      {"accusation 10", disaster_rolls(7, 10), 2, "The accusation is corporate espionage", false},
      {"hunted 3", disaster_rolls(8, 3), 2, "Only a couple of local cops want you", false},
      {"hunted 4", disaster_rolls(8, 4), 2, "The whole city police force wants you", false},
      {"hunted 6", disaster_rolls(8, 6), 2, "The whole city police force wants you", false},
      {"hunted 7", disaster_rolls(8, 7), 2, "The state police want you", false},
      {"hunted 8", disaster_rolls(8, 8), 2, "The state police want you", false},
      {"hunted 9", disaster_rolls(8, 9), 2, "The federal police want you", false},
      {"corporation 3", disaster_rolls(9, 3), 2, "A small, local firm", false},
      {"corporation 4", disaster_rolls(9, 4), 2, "A large firm with offices citywide", false},
      {"corporation 6", disaster_rolls(9, 6), 2, "A large firm with offices citywide", false},
      {"corporation 7", disaster_rolls(9, 7), 2, "A powerful national corporation", false},
      {"corporation 8", disaster_rolls(9, 8), 2, "A powerful national corporation", false},
      {"corporation 9", disaster_rolls(9, 9), 2, "A multi-national conglomerate with its own army",
       false},
      {"incapacity 3", disaster_rolls(10, 3), 2, "A nervous disorder", false},
      {"incapacity 4", disaster_rolls(10, 4), 2, "A mental problem", false},
      {"incapacity 7", disaster_rolls(10, 7), 2, "A mental problem", false},
      {"incapacity 8", disaster_rolls(10, 8), 2, "Major psychosis.  Voices, violent, irrational, etc.",
       false},
      {"connection 4", {{10, 1}, {10, 2}, {10, 1}, {10, 4}}, 2, "It's in the Police force", false},
      {"connection 5", {{10, 1}, {10, 2}, {10, 1}, {10, 5}}, 2, "It's in the Mayor's office", false},
      {"connection 7", {{10, 1}, {10, 2}, {10, 1}, {10, 7}}, 2, "It's in the Mayor's office", false},
      {"connection 8", {{10, 1}, {10, 2}, {10, 1}, {10, 8}}, 2, "It's in the boardroom of a megacorp",
       false},
      {"luck row 3: two lines", {{10, 1}, {10, 2}, {10, 3}, {10, 1}}, 1, lucky[2], false},
      {"luck row 4: its note", {{10, 1}, {10, 2}, {10, 4}}, 2,
       "Start martial art at +2, or add +1 to existing martial art", false},
      {"luck row 10: its note", {{10, 1}, {10, 2}, {10, 10}}, 2,
       "Use the secret once as leverage over someone", false},
  };
  for (const Edge& e : edges) {
    SCOPED_TRACE(e.what);
    const RolledYear rolled = roll_year(e.rolls, e.person);
    const YEAR* years = rolled.years;
    const std::vector<std::string> got = lines(years[0]);
    // Guards the index below: a year with too few lines would otherwise be read past its end.
    // Being an ASSERT, it ends the whole test at this row, while a failed EXPECT lets the later
    // rows run.
    ASSERT_GT(got.size(), e.line);
    EXPECT_EQ(got[e.line], e.text);
    EXPECT_EQ(years[0].pflag, e.person ? 1 : 0);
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
    // From 16 to 28 there are 28 - 16 = 12 years, and a kind of 9 brings nothing and rolls no
    // more, so twelve d10 are just enough; a year that took a second roll would leave the last
    // ones short.
    ScriptedDice dice(std::vector<Roll>(12, Roll{10, 9}));
    make_years(28, years, &eb, stat);
  }
  // Walks the whole array, so age 28 must fill every slot; an unfilled one has num 0 and fails as
  // an empty list.
  for (const YEAR& year : years) {
    EXPECT_EQ(lines(year), std::vector<std::string>{"Nothing happened this year"});
  }
}
