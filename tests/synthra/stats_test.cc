/*
 * Plays scripted terminal sessions against roll_stats, buy_stats and move_stats, then compares the
 * dialogue and the resulting record with what is expected. In each test feed() lines up the typed
 * answers and capture() starts before the call, while printed() supplies the text afterwards. The
 * helpers rebuild the expected prompts from the `statistic` name table and plain lists of numbers.
 * Where dice are rolled, a ScriptedDice in its own block dictates the faces, which must be listed
 * in the order they are consumed.
 */
#include "stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "character.h"
#include "record.h"
#include "scripted_dice.h"
#include "stdin_fixture.h"
#include "tables.h"
#include "text.h"

namespace {

// Typed answers are not part of the captured output, so both questions run along one line and the
// next text printed follows the last space directly.
const std::string kHeading =
    "Roll Stats:\nEnter or Roll stats/totals? (e/r) Stats or Total? (s/t) ";
const std::string kStatsOk = "Are these acceptable?  (y/n) ";
const std::string kTotalOk = "Is this acceptable?  (y/n) ";
const std::string kShort = "Insufficient points for remaining stats.  Restarting.\n";

// The question for typing statistic i.
std::string enter_prompt(int i) { return formatted("%d %s = ", i, statistic[i]); }

// The buying prompts for consecutive statistics from `first` on, with the
// points left before each.
std::string buy_prompts(const std::vector<int>& lefts, int first = 0) {
  std::string text;
  for (int left : lefts) {
    // `first` serves as the index of the statistic and, through 9 - first, as the count still to
    // buy, the current one included: buy_prompts({20, 18}) shows 20 points with 9 left, then 18
    // points with 8 left.
    text += formatted("%2d character points, %2d stats left->  %s = ", left,
                      9 - first, statistic[first]);
    ++first;
  }
  return text;
}

// The statistics list of move_stats.
std::string stat_list(const std::vector<int>& stats) {
  std::string text;
  for (int i = 0; i < 9; ++i) text += formatted("%d %-s %3d\n", i, statistic[i], stats[i]);
  return text + "\n";
}

// Takes the first nine entries of the record's stat array, widened to int so they compare directly
// with the expected vectors; entries from index 9 on are left out.
std::vector<int> primaries(const synthra::CP& punk) {
  return std::vector<int>(punk.stat, punk.stat + 9);
}

int sum(const std::vector<int>& values) {
  int total = 0;
  for (int v : values) total += v;
  return total;
}

// Two d6 that show `a` and `b`.
std::vector<Roll> two_d6(int a, int b) { return {{6, a}, {6, b}}; }

// Nine d10 that sum to `total` (9 to 90).
std::vector<Roll> nine_d10(int total) {
  std::vector<Roll> rolls;
  for (int i = 0; i < 9; ++i) {
    // Each die takes as much as it can while leaving 1 for each of the 8 - i dice after it. A
    // total of 17 gives 9 and eight 1s; 58 gives five 10s, a 5 and three 1s.
    const int face = std::min(10, total - (8 - i));
    rolls.push_back({10, face});
    total -= face;
  }
  return rolls;
}

}  // namespace

using RollStatsTest = StdinTest;
using BuyStatsTest = StdinTest;
using MoveStatsTest = StdinTest;

// The 11 costs one retry, after which the 2 completes statistic 0 without its prompt being shown
// again. Declining asks for all nine anew but does not repeat the heading, and the total becomes
// the sum of the accepted set, here 55.
TEST_F(RollStatsTest, EnteredStatsAreTypedAgainInFullUntilAccepted) {
  const std::vector<int> first = {2, 3, 4, 5, 6, 7, 8, 9, 10};
  const std::vector<int> second = {6, 7, 5, 6, 5, 6, 7, 5, 8};
  feed("e\ns\n" + answers({11}) + answers(first) + "n\n" + answers(second) + "y\n");
  capture();
  synthra::CP punk{};
  roll_stats(&punk);
  std::string expected = kHeading + enter_prompt(0) +
                         "Number out of range.  Min = 2, Max = 10.  Retry: ";
  for (int i = 1; i < 9; ++i) expected += enter_prompt(i);
  expected += kStatsOk;
  for (int i = 0; i < 9; ++i) expected += enter_prompt(i);
  expected += kStatsOk;
  EXPECT_EQ(printed(), expected);  // no "Buy Stats:" on this method
  EXPECT_EQ(primaries(punk), second);
  EXPECT_EQ(punk.total, sum(second));
}

TEST_F(RollStatsTest, RolledStatsAre2d6WithElevenAndTwelveRolledAgainSilently) {
  // The first statistic shows 11 and 12 before a 7; the second set is
  // accepted.
  const std::vector<std::vector<int>> sets = {{7, 2, 10, 3, 4, 5, 6, 8, 9},
                                              {6, 6, 6, 6, 6, 6, 6, 6, 6}};
  std::vector<Roll> rolls = two_d6(5, 6);
  // Each {6, 6} is a single die, so these two make one throw of 12, following the 11 above.
  rolls.insert(rolls.end(), {{6, 6}, {6, 6}});
  for (const std::vector<int>& set : sets) {
    for (int value : set) {
      // Halves rounded down and up keep both faces within 1 to 6 for the values 2 to 10: 7 becomes
      // 3 and 4, 10 becomes 5 and 5.
      const std::vector<Roll> pair = two_d6(value / 2, value - value / 2);
      rolls.insert(rolls.end(), pair.begin(), pair.end());
    }
  }
  feed("r\ns\nn\ny\n");
  capture();
  synthra::CP punk{};
  {
    ScriptedDice dice(rolls);
    roll_stats(&punk);
  }
  std::string expected = kHeading;
  for (const std::vector<int>& set : sets) {
    for (int i = 0; i < 9; ++i) {
      expected += formatted("%d %s = %2d\n", i, statistic[i], set[i]);
    }
    expected += kStatsOk;
  }
  EXPECT_EQ(printed(), expected);
  EXPECT_EQ(primaries(punk), sets[1]);
  EXPECT_EQ(punk.total, sum(sets[1]));
}

TEST_F(RollStatsTest, AnEnteredTotalLiesIn20To90AndIsThenBought) {
  // 19 and 91 lie just outside the range and are asked again; 60 is in range but declined. The 90
  // can be spent in just one way, nine 10s, so the purchase ends with nothing left over.
  feed("e\nt\n19\n91\n60\nn\n90\ny\n" + answers(std::vector<int>(9, 10)) + "y\n");
  capture();
  synthra::CP punk{};
  roll_stats(&punk);
  const std::string ask = "Please enter character points between 20 and 90 ";
  const std::string retry = "Number out of range.  Min = 20, Max = 90.  Retry: ";
  EXPECT_EQ(printed(), kHeading + ask + retry + retry + "Character points = 60\n" +
                           kTotalOk + ask + "Character points = 90\n" + kTotalOk +
                           "Buy Stats:\n" +
                           buy_prompts({90, 80, 70, 60, 50, 40, 30, 20, 10}) +
                           kStatsOk);
  EXPECT_EQ(punk.total, 90);
  EXPECT_EQ(primaries(punk), std::vector<int>(9, 10));
}

TEST_F(RollStatsTest, ARolledTotalBelow18IsDeclinedAndRolledAgainAs9d10) {
  // A first 9d10 of 17 cannot be bought: under the nine minimums of 2.
  const int unbuyable = 17;
  const int total = 58;
  std::vector<Roll> rolls = nine_d10(unbuyable);
  const std::vector<Roll> second = nine_d10(total);
  rolls.insert(rolls.end(), second.begin(), second.end());
  const std::vector<int> values = spend_total(total);
  feed("r\nt\nn\ny\n" + answers(values) + "y\n");
  capture();
  synthra::CP punk{};
  {
    ScriptedDice dice(rolls);
    roll_stats(&punk);
  }
  const std::string out = printed();
  // Searching backwards from position 0 can match only at the very start, so this checks a prefix
  // and leaves the buying prompts that follow uncompared.
  EXPECT_EQ(out.rfind(kHeading + "Character points = " + std::to_string(unbuyable) +
                          "\n" + kTotalOk + "Character points = " +
                          std::to_string(total) + "\n" + kTotalOk + "Buy Stats:\n",
                      0),
            0u)
      << out;
  // Without a restart, the answers from spend_total bought all nine statistics at the first
  // attempt.
  EXPECT_EQ(out.find("Restarting"), std::string::npos);
  EXPECT_EQ(punk.total, total);
  EXPECT_EQ(primaries(punk), values);
}

// The points left after an answer must still give 2 to each statistic to come, and nothing may
// remain after the ninth. With 40 points, two 10s leave 20 for seven statistics that need 14, but
// a third leaves 10 for six that need 12.
TEST_F(BuyStatsTest, RestartsWhenThePointsCannotCoverWhatIsLeft) {
  struct Case {
    const char* what;
    int total;
    std::vector<int> values;  // answers up to and including the restart
    std::string restart;      // printed after the last of them
  } cases[] = {
      // 88 points after a first 2 are enough for eight minimums, but
      // eight 10s then leave 8 unspent.
      {"total 90, first 2", 90, {2, 10, 10, 10, 10, 10, 10, 10, 10},
       buy_prompts({90, 88, 78, 68, 58, 48, 38, 28, 18}) +
           " 8 remaining character points.  Restarting.\n"},
      {"total 20, first 10", 20, {10}, buy_prompts({20}) + kShort},
      // Overspending on the last statistic is a shortage, not a remainder.
      {"total 20, last 10", 20, {2, 2, 2, 2, 2, 2, 2, 2, 10},
       buy_prompts({20, 18, 16, 14, 12, 10, 8, 6, 4}) + kShort},
      {"total 40, early 10s", 40, {10, 10, 10}, buy_prompts({40, 30, 20}) + kShort},
  };
  for (const Case& c : cases) {
    const std::vector<int> good = spend_total(c.total);
    // The failing answers run straight into a complete purchase, because a restart asks for the
    // first statistic again at once, with the full total and no second heading.
    feed(answers(c.values) + answers(good) + "y\n");
    capture();
    synthra::CP punk{};
    // buy_stats spends the total already in the record, so it has to be set before the call.
    punk.total = static_cast<int16_t>(c.total);
    buy_stats(&punk);
    std::vector<int> lefts;
    // Stores the points before statistic i is paid for, so the list opens with the whole total and
    // the ninth cost is subtracted without being stored.
    for (int left = c.total, i = 0; i < 9; left -= good[i++]) lefts.push_back(left);
    EXPECT_EQ(printed(), "Buy Stats:\n" + c.restart + buy_prompts(lefts) + kStatsOk)
        << c.what;
    EXPECT_EQ(primaries(punk), good) << c.what;
    EXPECT_EQ(punk.total, c.total) << c.what;
  }
}

// Both purchases add up to exactly 20, so it is the n alone that rejects the first one, not a
// shortage or a remainder.
TEST_F(BuyStatsTest, DecliningRedoesTheWholePurchaseFromTheTotal) {
  feed(answers({4, 2, 2, 2, 2, 2, 2, 2, 2}) + "n\n" +
       answers({2, 2, 2, 2, 2, 2, 2, 3, 3}) + "y\n");
  capture();
  synthra::CP punk{};
  punk.total = 20;
  buy_stats(&punk);
  EXPECT_EQ(printed(), "Buy Stats:\n" +
                           buy_prompts({20, 16, 14, 12, 10, 8, 6, 4, 2}) + kStatsOk +
                           buy_prompts({20, 18, 16, 14, 12, 10, 8, 6, 3}) + kStatsOk);
  EXPECT_EQ(primaries(punk), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 3, 3}));
}

TEST_F(MoveStatsTest, TheListIsShownEvenWhenNothingIsRearranged) {
  const std::vector<int> stats = {6, 7, 5, 6, 5, 6, 7, 5, 8};
  feed("n\n");
  capture();
  synthra::CP punk{};
  for (int i = 0; i < 9; ++i) punk.stat[i] = static_cast<int16_t>(stats[i]);
  punk.total = static_cast<int16_t>(sum(stats));
  move_stats(&punk);
  const std::string out = printed();
  EXPECT_EQ(out, "Move Stats:\nDo you want to rearrange your stats? (y/n) " +
                     stat_list(stats));
  // Spells one line out in full, since stat_list builds its text from the `statistic` table and
  // could not reveal a wrong name or spacing there. It also shows that the list begins on the
  // question's own line.
  EXPECT_NE(out.find("(y/n) 0 Intelligence       (INT)    6\n"), std::string::npos);
  EXPECT_EQ(primaries(punk), stats);
}

TEST_F(MoveStatsTest, SwapsPairsUntilTheUserStops) {
  const std::vector<int> stats = {2, 3, 4, 5, 6, 7, 8, 9, 10};
  // Three rounds: 0 and 8 trade the 2 and the 10; 3 with itself changes nothing yet still prints
  // the list; 9 is refused as a first number, so 1 and 2 are the pair that trades the 3 and the 4.
  feed("y\n0\n8\ny\n3\n3\ny\n9\n1\n2\nn\n");
  capture();
  synthra::CP punk{};
  for (int i = 0; i < 9; ++i) punk.stat[i] = static_cast<int16_t>(stats[i]);
  punk.total = 54;
  move_stats(&punk);
  const std::vector<int> swapped = {10, 3, 4, 5, 6, 7, 8, 9, 2};
  const std::vector<int> last = {10, 4, 3, 5, 6, 7, 8, 9, 2};
  const std::string ask =
      "Enter the two statistics' numbers you wish to switch\n"
      "First statistic  => ";
  const std::string second = "Second statistic => ";
  const std::string more = "Do you want to switch any others? (y/n) ";
  EXPECT_EQ(printed(),
            "Move Stats:\nDo you want to rearrange your stats? (y/n) " +
                stat_list(stats) + ask + second + stat_list(swapped) + more + ask +
                second + stat_list(swapped) + more + ask +
                "Number out of range.  Min = 0, Max = 8.  Retry: " + second +
                stat_list(last) + more);
  EXPECT_EQ(primaries(punk), last);
  EXPECT_EQ(punk.total, 54);
}
