// synthra sessions of a vampire and a were-wolf, through to the sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character.h"
#include "e2e/runner.h"
#include "e2e/script.h"
#include "e2e/sessions.h"
#include "skill_tables.h"
#include "tables.h"
#include "text.h"

namespace {

using sessions::free_skills;
using sessions::pickup_points;
using sessions::run_synthra;

// The skill lines the pickups of script::pickups(points, skills) write.
std::string pickup_lines(int points, const std::vector<int>& skills) {
  // Each skill in turn takes up to 10 points until none are left: 23 points give levels 10, 10 and
  // 3. The list is indexed without a bound check, so it needs at least one skill per ten points
  // begun. Zero points give an empty string.
  std::string lines;
  for (size_t i = 0; points > 0; ++i) {
    const int level = points < 10 ? points : 10;
    lines += formatted("%s %-2d\n", short_skills[skills[i]], level);
    points -= level;
  }
  return lines;
}

// The age classes as the vampire and were-wolf rules give them: the years
// they span, their pickup points, their changes to INT .. PSY, feeding and
// healing.
struct Class {
  // Both ends of the span belong to the class.
  int first_year, last_year;
  // The base is what the first year gives; each later year adds the second number.
  int base_points, points_per_year;
  // Ten entries, added index by index to the first ten statistics.
  std::vector<int> change;
  int feed, heal;
  // Year 20 of the second vampire class gives 6 + 3 * (20 - 2) = 60, which is also the base of the
  // class starting at 21.
  int points(int years) const {
    return base_points + points_per_year * (years - first_year);
  }
};
const Class kVampire[3] = {
    {0, 1, 0, 6, {0, 1, -1, 0, 0, 0, 1, -1, 0, 1}, 3, 4},
    {2, 20, 6, 3, {0, 2, -1, 0, 0, 0, 1, -2, 1, 2}, 7, 5},
    {21, 100, 60, 2, {0, 2, -2, 0, 0, 1, 2, -2, 2, 3}, 14, 6}};
const Class kWereWolf[2] = {
    {0, 1, 0, 6, {0, 0, 0, 0, 0, 0, 0, -1, 1, 1}, 0, 3},
    {2, 5, 6, 4, {0, 1, 0, 0, 0, 0, 0, -2, 2, 1}, 0, 4}};

// The array size is deduced, so one function serves both tables. Years outside every span give
// null, for example 101 for a vampire, so callers must check before using the result.
template <size_t N>
const Class* class_of(const Class (&classes)[N], int years) {
  for (const Class& c : classes) {
    if (c.first_year <= years && years <= c.last_year) return &c;
  }
  return nullptr;
}

// One digit is padded to two columns, so 5 is written as " 5"; a longer value such as -12 widens
// the line.
std::string statistic_line(int s, int value) {
  return formatted("%s = %2d\n", statistic[s], value);
}

// Reads indices 0 to 16 unchecked, so the callers must append PSY and the seven derived values
// first.
std::string statistics(const std::vector<int>& values) {
  std::string s;
  for (int i = 0; i < 17; ++i) s += statistic_line(i, values[i]);
  return s;
}

// The level is left-aligned in two columns: level 4 is followed by a blank, which the exact
// comparison needs.
std::string skill_line(int name, int level) {
  return formatted("%s %-2d\n", short_skills[name], level);
}

// The skill lines of a sheet: from the blank line after the character's
// look to the blank line before the family background.
std::string skill_block(const std::string& sheet) {
  // The search for the blank line starts at the look block because an earlier blank line already
  // ends the statistics.
  const size_t look = sheet.find("Most valued possession    :  ");
  const size_t from = sheet.find("\n\n", look) + 2;
  // The match begins at the blank line's own line feed, so the last skill line keeps its line end.
  return sheet.substr(from, sheet.find("\nFamily Background\n") - from);
}

// The sheet from the first nature line on: with age 16 it ends the sheet.
std::string nature_blocks(const std::string& sheet) {
  size_t from = sheet.find("You are a vampire.\n");
  if (from == std::string::npos) from = sheet.find("You are not a vampire.\n");
  return from == std::string::npos ? "<none>" : sheet.substr(from);
}

std::string lines_of_texts(const std::vector<const char*>& texts) {
  std::string s;
  for (const char* text : texts) s += std::string(text) + "\n";
  return s;
}

// The end of a long transcript, to show where a failed run stopped.
std::string last_part(const std::string& out) {
  // The size test keeps the unsigned subtraction from wrapping on short output; 5000 characters
  // are shown from offset 2000.
  return out.substr(out.size() > 3000 ? out.size() - 3000 : 0);
}

// Matched verbatim against the transcript, so it has to follow the program's output letter for
// letter.
const std::string kNote =
    "NOTE: Vampire/Were-Wolf PSY bonuses have been calcuated, if applicable.\n";

}  // namespace

TEST(SupernaturalSession, AVampireIsAskedForItsPsyAndBalancesThreeQuirks) {
  const std::string natures = sessions::vampire_natures();
  const long long clock = sessions::kClock;
  // The points must be known before the session text can be built, and they are counted with the
  // same natures and clock as the run below.
  const int points = pickup_points(natures, clock);
  ASSERT_GT(points, 0);
  const Outcome r = run_synthra(
      sessions::spending(natures, points, sessions::kVampireQuirks,
                         script::finish(16)),
      clock);
  ASSERT_EQ(r.status, 0) << r.err << last_part(r.out);
  EXPECT_EQ(r.err, "");
  // No were-wolf or psychic question: the PSY entry follows at once.
  EXPECT_NE(r.out.find("Calculating:\nIs this character going to be a vampire? "
                       "(y/n)" +
                       kNote +
                       "Enter or Roll PSY stat?  (e/r) "
                       "Enter PSY (2 - 10) :PSY = 5.  Is this acceptable?  "
                       "(y/n) \n"),
            std::string::npos);
  EXPECT_NE(r.out.find("Vampire Quirks:\n"), std::string::npos);
  EXPECT_EQ(r.out.find("Werewolf Quirks:\n"), std::string::npos);

  const std::string sheet = r.file("charfile");
  // The years are read back from the sheet, and they select the class every later expectation
  // uses.
  const int years = number_after(sheet, "You are a vampire.\nYou have ");
  const Class* age = class_of(kVampire, years);
  ASSERT_NE(age, nullptr) << years;
  // Thirteen points come on top of the class's own: 5 vampire years give 13 + 6 + 3 * 3 = 28.
  EXPECT_EQ(points, 6 + 7 + age->points(years));
  // The class's changes and INT +1 from the quirk; the derived statistics
  // keep the values of the body before.
  std::vector<int> stats = kTypicalStats;
  // The entered PSY becomes index 9 and has to be there before the changes are added; the oldest
  // class turns it into 5 + 3 = 8.
  stats.push_back(5);
  for (int i = 0; i < 10; ++i) stats[i] += age->change[i];
  stats[INT] += 1;
  // Appended after the loop, these fill indices 10 to 16 and complete the 17 values statistics()
  // reads.
  stats.insert(stats.end(), {1, 35, 1, 50, -3, 40, 8});
  EXPECT_EQ(sheet.substr(0, sheet.find("\n\n") + 1), statistics(stats));
  std::string skills;
  for (int name : kSolo) skills += skill_line(name, 4);
  EXPECT_EQ(skill_block(sheet), skills + pickup_lines(points, free_skills()));
  // The code the psychic step printed is the sheet's.
  const std::string psy_line = "\n" + std::to_string(stats[PSY]) + "\n";
  // Starting at the PSY entry skips any earlier line with the same number. The code is the whole
  // line that follows.
  const size_t code_at = r.out.find(psy_line, r.out.find("PSY = 5."));
  ASSERT_NE(code_at, std::string::npos);
  const size_t code_from = code_at + psy_line.size();
  const std::string code =
      r.out.substr(code_from, r.out.find('\n', code_from) - code_from);
  EXPECT_EQ(nature_blocks(sheet),
            "You are a vampire.\n" +
                formatted("You have %d Vampire Years.\n", years) +
                formatted("You must feed every %d days.\n", age->feed) +
                formatted("You heal %d per day.\n", age->heal) +
                lines_of_texts({"+1 to stat of your choice                    +3",
                                vquirks[9],
                                "Cannot enter churches                        -1"}) +
                "You are not a lycanthrope.\n"
                "You are not a were-wolf.\n"
                "You have psychic powers.\n"
                "PsyCat = " + code + "\n\n");
}

TEST(SupernaturalSession, AFullWereWolfKeepsTransformAndItsNotes) {
  const std::string natures = sessions::full_were_wolf_natures();
  const long long clock = sessions::kClock;
  const int points = pickup_points(natures, clock);
  ASSERT_GT(points, 0);
  // Fear of Fire, INT twice and a career skill down: four quirks at 0; the
  // free Transform, asked for, is silently not raised.
  const Outcome r = run_synthra(
      sessions::spending(natures, points, sessions::kFullWereWolfQuirks,
                         script::finish(16)),
      clock);
  ASSERT_EQ(r.status, 0) << r.err << last_part(r.out);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("Is this character going to be a vampire? (y/n)"
                       "Is this character going to be a were-wolf? (y/n)"
                       "Is this character a lycanthrope, or full were-wolf? "
                       "(l/w)" +
                       kNote),
            std::string::npos);
  // PSY is entered as 4 and both were-wolf classes add 1, so this 5 holds whatever the years.
  EXPECT_NE(r.out.find("\n5\nddd\nPickup Skills:\n"), std::string::npos);
  EXPECT_NE(r.out.find("Werewolf Quirks:\n"), std::string::npos);
  EXPECT_EQ(r.out.find("Vampire Quirks:\n"), std::string::npos);
  EXPECT_NE(r.out.find("10 " + std::string(short_skills[kTransform]) + " 3\n"),
            std::string::npos);

  const std::string sheet = r.file("charfile");
  const std::string were = "You are a were-wolf.\n";
  // The repeated quirk line matches the INT + 2 expected below; the two fixed notes follow the
  // quirks.
  const std::string notes =
      lines_of_texts({"Fear of Fire                                 -4",
                      wquirks[0], wquirks[0], wquirks[3],
                      "+2 Awareness bonus when dealing with smell or hearing.",
                      "Silver weapons cause 5 times normal damage."});
  // The prefix spans all the notes, so the years are found only if those lines stand complete and
  // in order.
  const int years = number_after(sheet, were + notes + "You have ");
  const Class* age = class_of(kWereWolf, years);
  ASSERT_NE(age, nullptr) << years;
  // With 3 years this is 13 + 6 + 4 * 1 - 9 = 14.
  EXPECT_EQ(points, 6 + 7 + age->points(years) - 9);  // 9 for Transform
  std::vector<int> stats = kTypicalStats;
  stats.push_back(4);
  for (int i = 0; i < 10; ++i) stats[i] += age->change[i];
  stats[INT] += 2;
  stats.insert(stats.end(), {1, 35, 1, 50, -3, 40, 8});
  EXPECT_EQ(sheet.substr(0, sheet.find("\n\n") + 1), statistics(stats));
  // The second career skill is the one the quirk lowers, from 4 to 3.
  std::string skills = skill_line(kSolo[0], 4) + skill_line(kSolo[1], 3);
  for (size_t i = 2; i < kSolo.size(); ++i) skills += skill_line(kSolo[i], 4);
  // Transform stands between the career skills and the pickups, still at level 3.
  skills += skill_line(kTransform, 3);
  EXPECT_EQ(skill_block(sheet), skills + pickup_lines(points, free_skills()));
  EXPECT_EQ(nature_blocks(sheet),
            "You are not a vampire.\n"
            "You are not a lycanthrope.\n" +
                were + notes +
                formatted("You have %d Were-Wolf Years.\n", years) +
                "You must kill 3 times each full moon.\n" +
                formatted("You heal %d per day.\n", age->heal) +
                "You have psychic powers.\n"
                "PsyCat = ddd\n"
                "\n");
}
