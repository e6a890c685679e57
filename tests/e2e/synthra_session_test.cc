// synthra run as a user would: the whole dialogue, through to the sheet.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dice.h"
#include "e2e/runner.h"
#include "e2e/script.h"
#include "e2e/sheet_check.h"
#include "skill_tables.h"
#include "tables.h"

namespace {

constexpr long long kClock = 1000000000;

// A Solo's package: the special ability, then the nine career skills.
const std::vector<int> kSolo = {113, 23, 65, 56, 68, 67, 78, 55, 82, 81};

// Two pickup skills no Solo holds, for spending the pickup points.
const std::vector<int> kPickups = {19, 21};

Outcome synthra(const std::string& answers, long long clock = kClock,
                std::vector<std::string> args = {}) {
  return run(Invocation{SYNTHRA_BIN, std::move(args), answers, clock});
}

bool begins(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

template <size_t N>
bool in_table(const std::string& text, const char* const (&table)[N]) {
  for (const char* entry : table) {
    if (text == entry) return true;
  }
  return false;
}

std::string skill_line(int name, int level) {
  char line[96];
  std::snprintf(line, sizeof line, "%s %-2d", short_skills[name], level);
  return line;
}

// What a Solo session must have written: the nine primary statistics as
// typed, rolled or bought, and the skill lines in order.
struct Expected {
  std::vector<int> primaries;
  std::vector<std::string> skills;
};

// A Solo with ten 4s, then the pickup points (INT + REF) spent on
// kPickups at up to 10 each.
Expected solo(const std::vector<int>& primaries) {
  Expected expected{primaries, {}};
  for (int name : kSolo) expected.skills.push_back(skill_line(name, 4));
  int points = primaries[0] + primaries[1];
  for (size_t i = 0; points > 0; ++i) {
    const int level = points < 10 ? points : 10;
    expected.skills.push_back(skill_line(kPickups[i], level));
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

// Checks a synthra sheet of a character with no supernatural nature; the
// problems found, none when it is right.
std::vector<std::string> check_sheet(const std::string& sheet, const Expected& expected,
                                     SheetFacts& facts) {
  std::vector<std::string> problems;
  const std::vector<std::string> lines = lines_of(sheet);
  auto at = [&](size_t k) {
    return k < lines.size() ? lines[k] : std::string("<eof>");
  };
  auto expect = [&](size_t k, bool ok, const std::string& what) {
    if (!ok) {
      problems.push_back("line " + std::to_string(k + 1) + " '" + at(k) +
                         "': " + what);
    }
  };
  if (sheet.empty() || sheet.back() != '\n') {
    problems.push_back("no line feed at the end");
  }

  size_t i = check_stats(lines, 0, facts, problems);
  expect(i, at(i) == "", "blank line after the statistics");
  const std::string money = "Starting Eurobucks        :  ";
  ++i;
  expect(i, begins(at(i), money), "money line");
  facts.eb = std::atoi(at(i).c_str() + std::min(at(i).size(), money.size()));
  expect(i, at(i) == money + std::to_string(facts.eb), "money format");
  ++i;
  expect(i,
         at(i) == "Your monthly wage         :  2000" ||
             at(i) == "You are unemployed",
         "a Solo's wage or the unemployed line");
  ++i;
  expect(i, at(i) == "Your role                 :  Solo", "role line");
  ++i;
  struct Row {
    const char* label;
    const char* const* table;
  } const rows[9] = {
      {"Wear                      :  ", clothes},
      {"Hair                      :  ", hairstyle},
      {"Affectations              :  ", affectations},
      {"Ethnicity                 :  ", ethnicity},
      {"Personality Traits        :  ", per_trait},
      {"Person valued most        :  ", val_person},
      {"Idea you value most       :  ", val_idea},
      {"Feelings about most people:  ", feel_people},
      {"Most valued possession    :  ", val_thing}};
  for (const Row& row : rows) {
    bool found = false;
    for (int k = 0; k < 10; ++k) {
      found = found || at(i) == row.label + std::string(row.table[k]);
    }
    expect(i++, found, std::string("person line ") + row.label);
  }
  expect(i, at(i) == "", "blank line after the person");
  ++i;
  for (const std::string& skill : expected.skills) {
    expect(i, at(i) == skill, "skill line '" + skill + "'");
    ++i;
  }
  expect(i, at(i) == "", "blank line after the skills");
  i = check_family(lines, i + 1, problems);
  expect(i, at(i) == "", "blank line after the family");
  const char* natures[4] = {"You are not a vampire.", "You are not a lycanthrope.",
                            "You are not a were-wolf.", "You do not have psychic powers."};
  for (const char* nature : natures) {
    ++i;
    expect(i, at(i) == nature, nature);
  }
  ++i;
  expect(i, at(i) == "", "blank line after the natures");
  check_years(lines, i + 1, facts, problems);

  // The primary statistics as chosen, less what the years took; the derived
  // ones from them as they stood before the years.
  const std::vector<int>& p = expected.primaries;
  const int btm[11] = {0, 0, 0, -1, -1, -2, -2, -2, -3, -3, -4};  // by BOD
  const int stat[17] = {p[0], p[1] - facts.ref_lost, p[2] - facts.cl_lost,
                        p[3], p[4], p[5] - facts.att_lost, p[6], p[7], p[8],
                        0, 1, p[6] * 5, p[6] / 4, p[7] * 10, btm[p[8]],
                        p[8] * 5, p[8]};
  for (int s = 0; s < 17; ++s) {
    if (facts.stat[s] != stat[s]) {
      problems.push_back(std::string(statistic[s]) + " is " +
                         std::to_string(facts.stat[s]) + ", not " +
                         std::to_string(stat[s]));
    }
  }
  return problems;
}

void expect_sheet(const Outcome& r, const Expected& expected, SheetFacts& facts) {
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.files(), std::vector<std::string>{"charfile"});
  for (const std::string& p : check_sheet(r.file("charfile"), expected, facts)) {
    ADD_FAILURE() << p;
  }
  EXPECT_EQ(facts.age, 20);
}

std::string lines(const std::vector<int>& values) {
  std::string text;
  for (int v : values) text += std::to_string(v) + "\n";
  return text;
}

const std::vector<int> kTypical = {6, 7, 5, 6, 5, 6, 7, 5, 8};

}  // namespace

TEST(SynthraSession, TheTypicalSessionWritesTheFullSheet) {
  const Outcome r = synthra(script::typical());
  SheetFacts facts;
  expect_sheet(r, solo(kTypical), facts);
  // Entering the statistics rolls nothing: the first die is the money's.
  std::srand(seed_of(kClock));
  const int start = die_roll(1, 3) * 2000;
  EXPECT_GE(facts.eb, start + facts.eb_min_change);
  EXPECT_LE(facts.eb, start + facts.eb_max_change);
  EXPECT_EQ((facts.eb - start) % 100, 0);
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
  const Outcome plain = synthra(script::typical());
  const Outcome with_args =
      synthra(script::typical(), kClock, {"20", "-x", "charfile"});
  EXPECT_EQ(with_args.status, 0);
  EXPECT_EQ(with_args.out, plain.out);
  EXPECT_EQ(with_args.err, "");
  EXPECT_EQ(with_args.file("charfile"), plain.file("charfile"));
}

TEST(SynthraSession, TheClockAloneDecidesTheRun) {
  const std::string sheet = synthra(script::typical()).file("charfile");
  EXPECT_EQ(synthra(script::typical()).file("charfile"), sheet);
  EXPECT_EQ(synthra(script::typical(), kClock + 65536).file("charfile"), sheet);
  EXPECT_NE(synthra(script::typical(), kClock + 1).file("charfile"), sheet);
}

TEST(SynthraSession, EveryStatisticsMethodLeadsToTheSheet) {
  // Rolled statistics: looked ahead from the seed, 2d6 with 11 and 12
  // rolled again.
  std::srand(seed_of(kClock));
  std::vector<int> rolled;
  for (int i = 0; i < 9; ++i) {
    int value;
    do value = die_roll(2, 6);
    while (value > 10);
    rolled.push_back(value);
  }
  // A rolled total of 9d10 that can be bought.
  const long long clock = find_clock([](unsigned seed) {
    std::srand(seed);
    return die_roll(9, 10) >= 18;
  });
  std::srand(seed_of(clock));
  const std::vector<int> bought = script::spend_total(die_roll(9, 10));
  const std::vector<int> typed = script::spend_total(60);

  struct Case {
    const char* method;
    std::string answers;
    std::vector<int> primaries;
    long long clock;
  } cases[] = {
      {"e s", script::entered_stats(kTypical) + rest_of_solo(kTypical),
       kTypical, kClock},
      {"r s", "r\ns\ny\nn\n" + rest_of_solo(rolled), rolled, kClock},
      {"e t", "e\nt\n60\ny\n" + lines(typed) + "y\nn\n" + rest_of_solo(typed),
       typed, kClock},
      {"r t", "r\nt\ny\n" + lines(bought) + "y\nn\n" + rest_of_solo(bought),
       bought, clock},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    const Outcome r = synthra(c.answers, c.clock);
    SheetFacts facts;
    expect_sheet(r, solo(c.primaries), facts);
    EXPECT_EQ(r.out.find("Buy Stats:\n") != std::string::npos, c.method[2] == 't');
  }
}

TEST(SynthraSession, EndOfInputInTheDialogueEndsWithStatusOneAndNoFile) {
  const std::string all = script::typical();
  const std::string before_points = script::entered_stats(kTypical) + script::role(4);
  const struct {
    const char* where;
    std::string input;
  } cases[] = {
      {"nothing typed", ""},
      {"in the statistics", "e\ns\n6\n7\n"},
      {"in the role menu", script::entered_stats(kTypical) + "f\n"},
      {"in the skill points", before_points + "s\n4\n4\n"},
      {"at the sheet's skill names", all.substr(0, all.size() - 2)},
  };
  for (const auto& c : cases) {
    const Outcome r = synthra(c.input);
    EXPECT_EQ(r.status, 1) << c.where;
    EXPECT_EQ(lines_of(r.err).size(), 1u) << c.where << ": " << r.err;
    EXPECT_TRUE(r.files().empty()) << c.where;
  }
}
