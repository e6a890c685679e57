// synthra run as a user would: the whole dialogue, through to the sheet.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "character.h"
#include "e2e/runner.h"
#include "e2e/script.h"
#include "e2e/sessions.h"
#include "e2e/sheet_check.h"
#include "tables.h"
#include "text.h"

namespace {

// Two pickup skills no Solo holds, for spending the pickup points.
const std::vector<int> kPickups = {19, 21};

using sessions::kClock;
using sessions::run_synthra;

// What a Solo session must have written: the nine primary statistics as
// typed, rolled or bought, and the skills (entries of the short table) with
// their levels, in order.
struct Expected {
  std::vector<int> primaries;
  std::vector<SkillFact> skills;
};

// A Solo with ten 4s, then the pickup points (INT + REF) spent on
// kPickups at up to 10 each.
Expected solo(const std::vector<int>& primaries) {
  Expected expected{primaries, {}};
  for (int name : kSolo) expected.skills.push_back({name, 4});
  int points = primaries[0] + primaries[1];
  for (size_t i = 0; points > 0; ++i) {
    const int level = points < 10 ? points : 10;
    expected.skills.push_back({kPickups[i], level});
    points -= level;
  }
  return expected;
}

// Everything after the statistics purchase of a Solo session with short
// names, no natures and age 20.
std::string rest_of_solo(const std::vector<int>& primaries) {
  return script::role(4) + script::even_points() + script::no_natures() +
         script::pickups(primaries[0] + primaries[1], kPickups) +
         script::finish(20);
}

// Checks the sheet of a Solo session: its form, then what this Solo must
// have: its role, wage, skills, no nature, and the statistics as chosen,
// less what the years took, with the derived ones from them as they stood
// before the years.
void expect_sheet(const Outcome& r, const Expected& expected, SheetFacts& facts) {
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.files(), std::vector<std::string>{"charfile"});
  for (const std::string& p : check_synthra_sheet(r.file("charfile"), facts)) {
    ADD_FAILURE() << p;
  }
  const sheet::Character& c = facts.character;
  EXPECT_EQ(facts.age, 20);
  EXPECT_EQ(c.role, "Solo");
  EXPECT_TRUE(!c.employed || c.wage == 2000) << c.wage;  // or unemployed
  EXPECT_EQ(facts.skills, expected.skills);
  EXPECT_EQ(c.names, sheet::SkillNames::short_names);
  EXPECT_FALSE(c.vampire.present);
  EXPECT_FALSE(c.lycanthrope.present);
  EXPECT_FALSE(c.were_wolf.present);
  EXPECT_FALSE(c.psychic.present);
  const std::vector<int>& p = expected.primaries;
  const int btm[11] = {0, 0, 0, -1, -1, -2, -2, -2, -3, -3, -4};  // by BOD
  const int stat[17] = {p[0], p[1] - facts.ref_lost, p[2] - facts.cl_lost,
                        p[3], p[4], p[5] - facts.att_lost, p[6], p[7], p[8],
                        0, 1, p[6] * 5, p[6] / 4, p[7] * 10, btm[p[8]],
                        p[8] * 5, p[8]};
  for (size_t s = 0; s < 17; ++s) {
    EXPECT_EQ(c.stat[s], stat[s]) << statistic[s];
  }
}

// The nine statistics a run printed as it rolled them: the last set of
// "i name = value" lines of its transcript.
std::vector<int> rolled_stats(const std::string& out) {
  std::vector<int> values;
  for (int i = 0; i < 9; ++i) {
    const std::string head = std::to_string(i) + " " + statistic[i] + " = ";
    const size_t at = out.rfind(head);
    values.push_back(at == std::string::npos
                         ? -1
                         : std::atoi(out.c_str() + at + head.size()));
  }
  return values;
}

// The last character points a run printed.
int last_total(const std::string& out) {
  const std::string head = "Character points = ";
  const size_t at = out.rfind(head);
  return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + head.size());
}

}  // namespace

TEST(SynthraSession, TheTypicalSessionWritesTheFullSheet) {
  const Outcome r = run_synthra(script::typical());
  SheetFacts facts;
  expect_sheet(r, solo(kTypicalStats), facts);
  // One to three months of the Solo's 2000, changed by what the years did.
  bool explained = false;
  for (int months = 1; months <= 3; ++months) {
    const int change = facts.character.money - months * 2000;
    explained = explained ||
                (change >= facts.eb_min_change && change <= facts.eb_max_change &&
                 change % 100 == 0);
  }
  EXPECT_TRUE(explained) << facts.character.money;
  // The ordinary steps speak in the driver's order.
  size_t at = 0;
  for (const char* heading :
       {"Roll Stats:\n", "Move Stats:\n", "Get Role:\n",
        "Distribute Skill Points:\n", "Calculating:\n", "Pickup Skills:\n",
        "Generate Fate Line:\n", "File Output:\n"}) {
    at = r.out.find(heading, at);
    ASSERT_NE(at, std::string::npos) << heading;
  }
}

TEST(SynthraSession, CommandLineArgumentsAreIgnored) {
  const Outcome plain = run_synthra(script::typical());
  const Outcome with_args =
      run_synthra(script::typical(), kClock, {"20", "-x", "charfile"});
  EXPECT_EQ(with_args.status, 0);
  EXPECT_EQ(with_args.out, plain.out);
  EXPECT_EQ(with_args.err, "");
  EXPECT_EQ(with_args.file("charfile"), plain.file("charfile"));
}

TEST(SynthraSession, TheClockAloneDecidesTheRun) {
  const std::string sheet = run_synthra(script::typical()).file("charfile");
  EXPECT_EQ(run_synthra(script::typical()).file("charfile"), sheet);
  EXPECT_EQ(run_synthra(script::typical(), kClock + 65536).file("charfile"), sheet);
  EXPECT_NE(run_synthra(script::typical(), kClock + 1).file("charfile"), sheet);
}

TEST(SynthraSession, EveryStatisticsMethodLeadsToTheSheet) {
  // Rolled statistics and a rolled total: what the run rolled is read from
  // its own transcript under the same clock, then answered.
  const std::vector<int> rolled =
      rolled_stats(run_synthra("r\ns\n").out);
  std::string declined;
  int total = last_total(run_synthra("r\nt\n").out);
  while (total >= 0 && total < 18) {  // too few points to buy: roll again
    declined += "n\n";
    total = last_total(run_synthra("r\nt\n" + declined).out);
  }
  ASSERT_GE(total, 18);
  const std::vector<int> bought = spend_total(total);
  const std::vector<int> typed = spend_total(60);

  struct Case {
    const char* method;
    std::string answers;
    std::vector<int> primaries;
    long long clock;
  } cases[] = {
      {"e s", script::entered_stats(kTypicalStats) + rest_of_solo(kTypicalStats),
       kTypicalStats, kClock},
      {"r s", "r\ns\ny\nn\n" + rest_of_solo(rolled), rolled, kClock},
      {"e t", "e\nt\n60\ny\n" + answers(typed) + "y\nn\n" + rest_of_solo(typed),
       typed, kClock},
      {"r t",
       "r\nt\n" + declined + "y\n" + answers(bought) + "y\nn\n" + rest_of_solo(bought),
       bought, kClock},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    const Outcome r = run_synthra(c.answers, c.clock);
    SheetFacts facts;
    expect_sheet(r, solo(c.primaries), facts);
    EXPECT_EQ(r.out.find("Buy Stats:\n") != std::string::npos, c.method[2] == 't');
  }
}

TEST(SynthraSession, EndOfInputInTheDialogueEndsWithStatusOneAndNoFile) {
  const std::string all = script::typical();
  const std::string before_points = script::entered_stats(kTypicalStats) + script::role(4);
  const struct {
    const char* where;
    std::string input;
  } cases[] = {
      {"nothing typed", ""},
      {"in the statistics", "e\ns\n6\n7\n"},
      {"in the role menu", script::entered_stats(kTypicalStats) + "f\n"},
      {"in the skill points", before_points + "s\n4\n4\n"},
      {"at the sheet's skill names", all.substr(0, all.size() - 2)},
  };
  for (const auto& c : cases) {
    const Outcome r = run_synthra(c.input);
    EXPECT_EQ(r.status, 1) << c.where;
    EXPECT_EQ(lines_of(r.err).size(), 1u) << c.where << ": " << r.err;
    EXPECT_TRUE(r.files().empty()) << c.where;
  }
}
