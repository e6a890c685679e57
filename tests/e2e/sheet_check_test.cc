// The sheet checker the end-to-end tests rely on: it passes a sound sheet
// with the facts its lines show, and names what is wrong with a sheet that
// breaks a rule or that the reader refuses.
#include "e2e/sheet_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/runner.h"
#include "e2e/sessions.h"
#include "sheet_text.h"
#include "tables.h"

namespace {

// A fateline sheet of age 17: one sibling, and a year of illness that took
// a point of Reflexes.
std::string life_sheet() {
  return stats_lines() +
         "\n"
         "Starting Eurobucks        :  -300\n"
         "\n"
         "Family Background\n"
         "Family rank: Corporate Executive\n"
         "Both parents are living\n"
         "Family status is okay even if parents are missing or dead\n" +
         child_envir[0] + "\n" + "Sibling #0\tMale       Older      " +
         sib_feel[0] + "\n" +
         "\n"
         "Fateline 16:  Disaster Strikes\n"
         "Illness or addiction\n"
         "You lost 1 point of Reflexes\n" +
         gonna_do[0] + "\n" + "\n";
}

// `text` with its first `from` replaced by `to`.
std::string replaced(std::string text, const std::string& from,
                     const std::string& to) {
  const size_t at = text.find(from);
  // An ASSERT cannot be used in a function that returns a value, so a missing `from` is recorded
  // as a failure and the text goes back unchanged. Without the check below, replace() at npos
  // would throw.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::vector<std::string> fateline_problems(const std::string& sheet) {
  SheetFacts facts;
  return check_fateline_sheet(sheet, facts);
}

}  // namespace

TEST(SheetCheck, ASoundSheetPassesWithTheFactsItsLinesShow) {
  SheetFacts facts;
  EXPECT_EQ(check_fateline_sheet(life_sheet(), facts), std::vector<std::string>{});
  EXPECT_EQ(facts.character.program, sheet::Program::fateline);
  // The sheet holds one year, numbered 16, so the age is 16 + 1.
  EXPECT_EQ(facts.age, 17);
  EXPECT_EQ(facts.character.money, -300);
  EXPECT_EQ(facts.character.stat[2], -12);
  EXPECT_EQ(facts.ref_lost, 1);
  EXPECT_EQ(facts.cl_lost + facts.att_lost, 0);
  // An illness moves no money, so both ends of the range stay 0; the -300 is the sheet's balance,
  // not a change.
  EXPECT_EQ(facts.eb_min_change, 0);
  EXPECT_EQ(facts.eb_max_change, 0);
}

// Each case edits one spot of the sheet that passes above and leaves it readable, so the problem
// comes from the checker's own rules and not from the reader.
TEST(SheetCheck, EachBrokenRuleIsNamed) {
  const std::string good = life_sheet();
  const struct {
    const char* what;
    std::string sheet;
    std::string problem;
  } cases[] = {
      {"a family rank off its table",
       replaced(good, "Corporate Executive", "Moon base"),
       "family rank: 'Family rank: Moon base' is not in its table"},
      {"a sibling's feeling off its table",
       replaced(good, sib_feel[0], "Adores robots"),
       "sibling #0 feeling: 'Adores robots' is not in its table"},
      {"an illness with another detail",
       replaced(good, "You lost 1 point", "You lost 2 points"),
       "year 16: 'You lost 2 points of Reflexes' after 'Illness or addiction'"},
      {"a kind of year no rule makes",
       replaced(good, "Disaster Strikes", "Won the lottery"),
       "year 16: kind 'Won the lottery'"},
      {"a friend met in a disaster",
       replaced(good, std::string(gonna_do[0]) + "\n",
                std::string(gonna_do[0]) + "\n" +
                    "Sex (Change if desired)   :  Male\n" +
                    "Their role                :  " + roles[0] + "\n" +
                    look_block(PERSON{}, "Clothing                  ")),
       "year 16: a person met in a year that brings none"},
  };
  for (const auto& c : cases) {
    // The whole list is compared, so a follow-on complaint fails the case too: under the kind "Won
    // the lottery" the illness lines are still there and must add nothing.
    EXPECT_EQ(fateline_problems(c.sheet), std::vector<std::string>{c.problem})
        << c.what;
  }
}

// The reader's words start with the sheet's name and the line it refused.
TEST(SheetCheck, WhatTheReaderRefusesIsReportedInItsOwnWords) {
  const std::string good = life_sheet();
  const struct {
    const char* what;
    std::string sheet;
    std::string start;
  } cases[] = {
      {"cut before the family background",
       good.substr(0, good.find("Family Background")),
       "sheet:21: the sheet is cut short: expected "},
      {"a line no sheet holds", replaced(good, "Family Background", "Family"),
       "sheet:21: expected "},
      {"a second sheet after it", good + good, "sheet:33: a second sheet follows"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> problems = fateline_problems(c.sheet);
    // This must stop the test, since problems[0] is read next. It also holds a refusal to one
    // message, with no rule problems after it.
    ASSERT_EQ(problems.size(), 1u) << c.what;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: 0 for a match, npos otherwise.
    EXPECT_EQ(problems[0].rfind(c.start, 0), 0u) << c.what << ": " << problems[0];
  }
  SheetFacts facts;
  // The reader accepts this sheet; the refusal is about which program wrote it, and it is the only
  // problem given.
  EXPECT_EQ(check_synthra_sheet(good, facts),
            std::vector<std::string>{"a fateline sheet, not synthra's"});
}

TEST(SheetCheck, AQuirkMustBeATableEntryAtItsCost) {
  const long long clock = sessions::kClock;
  // The script and the run must share one clock: it decides the dice, and the answers are made for
  // that clock.
  const Outcome r = sessions::run_synthra(sessions::vampire(clock), clock);
  const std::string sheet = r.file("charfile");
  SheetFacts facts;
  // The unedited sheet has to pass first, or the problems below could not be put down to the
  // edits.
  EXPECT_EQ(check_synthra_sheet(sheet, facts), std::vector<std::string>{});
  ASSERT_TRUE(facts.character.vampire.present);
  // The first quirk chosen is "+1 to stat of your choice" at +3.
  const std::string raise = "+1 to stat of your choice                    ";
  EXPECT_EQ(check_synthra_sheet(replaced(sheet, raise + "+3", raise + "-3"), facts),
            std::vector<std::string>{"vampire quirk '+1 to stat of your choice'"});
  // The new name has 26 characters and gets 19 spaces, the old one 25 and 20, so the cost stays in
  // its column and only the name is wrong.
  EXPECT_EQ(check_synthra_sheet(replaced(sheet, raise, "+1 to a statistic you like" +
                                                           std::string(19, ' ')),
                                facts),
            std::vector<std::string>{"vampire quirk '+1 to a statistic you like'"});
}
