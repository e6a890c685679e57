// synthra sessions of a vampire and a were-wolf, through to the sheet.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dice.h"
#include "e2e/runner.h"
#include "e2e/script.h"
#include "e2e/sessions.h"
#include "person.h"
#include "skill_tables.h"
#include "tables.h"
#include "text.h"

namespace {

using sessions::kSolo;

Outcome run_synthra(const std::string& answers, long long clock) {
  return run(Invocation{SYNTHRA_BIN, {}, answers, clock});
}

std::string statistic_line(int s, int value) {
  char line[64];
  std::snprintf(line, sizeof line, "%s = %2d\n", statistic[s], value);
  return line;
}

std::string statistics(const std::vector<int>& values) {
  std::string s;
  for (int i = 0; i < 17; ++i) s += statistic_line(i, values[i]);
  return s;
}

std::string skill_line(int name, int level) {
  char line[96];
  std::snprintf(line, sizeof line, "%s %-2d\n", short_skills[name], level);
  return line;
}

// The skill lines of a sheet: from the blank line after the character's
// look to the blank line before the family background.
std::string skill_block(const std::string& sheet) {
  const size_t look = sheet.find("Most valued possession    :  ");
  const size_t from = sheet.find("\n\n", look) + 2;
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
  return out.substr(out.size() > 3000 ? out.size() - 3000 : 0);
}

const std::string kNote =
    "NOTE: Vampire/Were-Wolf PSY bonuses have been calcuated, if applicable.\n";

}  // namespace

TEST(SupernaturalSession, AYoungVampireBalancesThreeQuirks) {
  // A vampire of the youngest class with one year, whose PSY of 6 gives c.
  const sessions::Session session = sessions::young_vampire();
  ASSERT_GT(session.clock, 0);
  const Outcome r = run_synthra(session.answers, session.clock);
  ASSERT_EQ(r.status, 0) << r.err << last_part(r.out);
  EXPECT_EQ(r.err, "");
  // No were-wolf or psychic question: the PSY entry follows at once.
  EXPECT_NE(r.out.find("Calculating:\nIs this character going to be a vampire? "
                       "(y/n)" +
                       kNote +
                       "Enter or Roll PSY stat?  (e/r) "
                       "Enter PSY (2 - 10) :PSY = 5.  Is this acceptable?  "
                       "(y/n) \n6\nccc\nPickup Skills:\n"),
            std::string::npos);
  EXPECT_NE(r.out.find("Vampire Quirks:\n"), std::string::npos);
  EXPECT_EQ(r.out.find("Werewolf Quirks:\n"), std::string::npos);

  const std::string sheet = r.file("charfile");
  // REF +1, CL -1, MA +1, EMP -1, PSY +1 from the class, INT +1 from the
  // quirk; the derived statistics keep the values of the body before.
  EXPECT_EQ(
      sheet.substr(0, sheet.find("\n\n") + 1),
      statistics({7, 8, 4, 6, 5, 6, 8, 4, 8, 6, 1, 35, 1, 50, -3, 40, 8}));
  std::string skills;
  for (int name : kSolo) skills += skill_line(name, 4);
  skills += skill_line(19, 10) + skill_line(21, 9);
  EXPECT_EQ(skill_block(sheet), skills);
  EXPECT_EQ(
      nature_blocks(sheet),
      "You are a vampire.\n"
      "You have 1 Vampire Years.\n"
      "You must feed every 3 days.\n"
      "You heal 4 per day.\n" +
          lines_of_texts({"+1 to stat of your choice                    +3",
                          vquirks[9],
                          "Cannot enter churches                        -1"}) +
          "You are not a lycanthrope.\n"
          "You are not a were-wolf.\n"
          "You have psychic powers.\n"
          "PsyCat = ccc\n"
          "\n");
}

TEST(SupernaturalSession, AFullWereWolfKeepsTransformAndItsNotes) {
  // A were-wolf of three years: 10 points more, 9 less for Transform;
  // Fear of Fire, INT twice and a career skill down: four quirks at 0.
  const sessions::Session session = sessions::full_were_wolf();
  ASSERT_GT(session.clock, 0);
  const Outcome r = run_synthra(session.answers, session.clock);
  ASSERT_EQ(r.status, 0) << r.err << last_part(r.out);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("Is this character going to be a vampire? (y/n)"
                       "Is this character going to be a were-wolf? (y/n)"
                       "Is this character a lycanthrope, or full were-wolf? "
                       "(l/w)" +
                       kNote),
            std::string::npos);
  EXPECT_NE(r.out.find("\n5\nddd\nPickup Skills:\n"), std::string::npos);
  EXPECT_NE(r.out.find("Werewolf Quirks:\n"), std::string::npos);
  EXPECT_EQ(r.out.find("Vampire Quirks:\n"), std::string::npos);
  // The free Transform is listed for the quirks but is silently not raised.
  EXPECT_NE(r.out.find("10 " + std::string(short_skills[157]) + " 3\n" + "11 " +
                       short_skills[19] + " 10\n" + "12 " + short_skills[21] +
                       " 4\n" + "Which skill to increase by 1 : " +
                       lines_of_texts({wquirks[7], wquirks[0], wquirks[0]}) +
                       " 0 = "),
            std::string::npos);

  const std::string sheet = r.file("charfile");
  // REF +1, BOD +2, EMP -2, PSY +1 for three years, INT +2 from quirks.
  EXPECT_EQ(
      sheet.substr(0, sheet.find("\n\n") + 1),
      statistics({8, 8, 5, 6, 5, 6, 7, 3, 10, 5, 1, 35, 1, 50, -3, 40, 8}));
  std::string skills = skill_line(kSolo[0], 4) + skill_line(kSolo[1], 3);
  for (size_t i = 2; i < kSolo.size(); ++i) skills += skill_line(kSolo[i], 4);
  skills += skill_line(157, 3) + skill_line(19, 10) + skill_line(21, 4);
  EXPECT_EQ(skill_block(sheet), skills);
  EXPECT_EQ(nature_blocks(sheet),
            "You are not a vampire.\n"
            "You are not a lycanthrope.\n"
            "You are a were-wolf.\n" +
                lines_of_texts(
                    {"Fear of Fire                                 -4",
                     wquirks[0], wquirks[0], wquirks[3],
                     "+2 Awareness bonus when dealing with smell or hearing.",
                     "Silver weapons cause 5 times normal damage."}) +
                "You have 3 Were-Wolf Years.\n"
                "You must kill 3 times each full moon.\n"
                "You heal 4 per day.\n"
                "You have psychic powers.\n"
                "PsyCat = ddd\n"
                "\n");
}

TEST(SupernaturalSession, AnOldVampireFillsTheSkillAndQuirkLists) {
  // The oldest class at 100 years: 218 points more. Every ordinary entry
  // a Solo lacks: 13 at level 10, the rest at 1 (218 points); then nine
  // psychic skills at 1 point fill the list with 11 points left.
  const sessions::Session session = sessions::old_vampire();
  ASSERT_GT(session.clock, 0);
  const Outcome r = run_synthra(session.answers, session.clock);
  ASSERT_EQ(r.status, 0) << r.err << last_part(r.out);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("\n13\naaabbbcccddd\n"), std::string::npos);
  EXPECT_NE(r.out.find("Choose a pickup skill.  You have 238 point(s) left.\n"),
            std::string::npos);
  EXPECT_EQ(occurrences(r.out,
                        "Your skill list is full: no further skill can "
                        "be added.\n"),
            1);
  EXPECT_NE(r.out.find("Available skills points = 12\n"), std::string::npos);
  EXPECT_EQ(occurrences(r.out,
                        "Your quirk list is full: no further quirk can "
                        "be recorded.\n"),
            1);
  EXPECT_EQ(r.out.find("You may stop collecting quirks"), std::string::npos);

  const std::string sheet = r.file("charfile");
  const std::string skills = skill_block(sheet);
  EXPECT_EQ(occurrences(skills, "\n"), 120);
  EXPECT_EQ(occurrences(skills, "(PSY)  "), 9);
  std::string quirk_lines;
  for (int i = 0; i < 25; ++i) {
    quirk_lines += "Stake through heart will kill                -4\n";
  }
  EXPECT_EQ(nature_blocks(sheet),
            "You are a vampire.\n"
            "You have 100 Vampire Years.\n"
            "You must feed every 14 days.\n"
            "You heal 6 per day.\n" +
                quirk_lines +
                "You are not a lycanthrope.\n"
                "You are not a were-wolf.\n"
                "You have psychic powers.\n"
                "PsyCat = aaabbbcccddd\n"
                "\n");
}
