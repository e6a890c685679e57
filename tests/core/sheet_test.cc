#include "sheet.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "dice.h"
#include "skill_tables.h"
#include "stdin_fixture.h"
#include "tables.h"

namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A year that brings a person, the friend kind.
YEAR friend_year() {
  YEAR year{};
  year.num = 2;
  year.pflag = 1;
  year.event[0] = "Made a friend";
  year.event[1] = buddy[3];
  year.P = PERSON{{1, 2, 3}, 4, {5, 6, 7, 8, 9}};
  return year;
}

YEAR quiet_year() {
  YEAR year{};
  year.num = 1;
  year.event[0] = "Nothing happened this year";
  return year;
}

// The nine look and motivation lines, the first labelled `wear`.
std::string look_block(const PERSON& P, const std::string& wear) {
  std::string s;
  s += wear + ":  " + clothes[P.style[0]] + "\n";
  s += std::string("Hair                      :  ") + hairstyle[P.style[1]] + "\n";
  s += std::string("Affectations              :  ") + affectations[P.style[2]] + "\n";
  s += std::string("Ethnicity                 :  ") + ethnicity[P.race] + "\n";
  s += std::string("Personality Traits        :  ") + per_trait[P.mot[0]] + "\n";
  s += std::string("Person valued most        :  ") + val_person[P.mot[1]] + "\n";
  s += std::string("Idea you value most       :  ") + val_idea[P.mot[2]] + "\n";
  s += std::string("Feelings about most people:  ") + feel_people[P.mot[3]] + "\n";
  s += std::string("Most valued possession    :  ") + val_thing[P.mot[4]] + "\n";
  return s;
}

// The lines of a year's person, its sex and role rolled from the generator
// values given.
std::string person_block(const PERSON& P, int sex_value, int role_value) {
  return std::string("Sex (Change if desired)   :  ") +
         gender[die_face(4, sex_value) - 1] + "\n" +
         "Their role                :  " + roles[die_face(45, role_value) - 1] +
         "\n" + look_block(P, "Clothing                  ");
}

std::string stats_block(const int16_t* stat) {
  std::string s;
  for (int i = 0; i < 17; ++i) {
    char line[64];
    std::snprintf(line, sizeof line, "%s = %2d\n", statistic[i], stat[i]);
    s += line;
  }
  return s;
}

template <class Record>
void fill_family(Record& punk) {
  punk.family[0] = fam_rank[0];
  punk.family[1] = "Both parents are living";
  punk.family[2] = fam_tragedy[0];
  punk.family[3] = child_envir[0];
  punk.sib = 3;
  punk.SI[0] = SIBLING{{"Male", "Older", sib_feel[0]}};
  punk.SI[1] = SIBLING{{"Female", "Twin", sib_feel[1]}};
  punk.SI[2] = SIBLING{{"Male", "Younger", sib_feel[2]}};
}

std::string family_block() {
  return std::string("Family Background\n") + fam_rank[0] + "\n" +
         "Both parents are living\n" + fam_tragedy[0] + "\n" + child_envir[0] +
         "\n" + "Sibling #0\tMale       Older      " + sib_feel[0] + "\n" +
         "Sibling #1\tFemale     Twin       " + sib_feel[1] + "\n" +
         "Sibling #2\tMale       Younger    " + sib_feel[2] + "\n";
}

}  // namespace

class SheetTest : public StdinTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/sheet.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  std::string dir;
};

TEST_F(SheetTest, FatelineSheetHasItsBlocksInOrder) {
  fateline::CP punk{};
  punk.stat[REF] = -1;
  punk.stat[CL] = -12;
  punk.eb = -700;
  punk.age = 18;
  fill_family(punk);
  punk.YE[0] = friend_year();
  punk.YE[1] = quiet_year();

  feed(dir + "/my sheet\n");  // the blank is removed from the name
  capture();
  std::srand(5);
  output(&punk);
  EXPECT_EQ(printed(), "Please enter output file name: ");

  std::srand(5);
  const int sex = std::rand() & 0x7FFF;
  const int role = std::rand() & 0x7FFF;
  std::string expected = stats_block(punk.stat);
  EXPECT_NE(expected.find("Reflexes           (REF)  = -1\n"), std::string::npos);
  EXPECT_NE(expected.find("Cool               (CL)   = -12\n"), std::string::npos);
  expected += "\nStarting Eurobucks        :  -700\n\n";
  expected += family_block() + "\n";
  expected += "Fateline 16:  Made a friend\n" + std::string(buddy[3]) + "\n" +
              person_block(punk.YE[0].P, sex, role) + "\n";
  expected += "Fateline 17:  Nothing happened this year\n\n";
  EXPECT_EQ(slurp(dir + "/mysheet"), expected);
}

TEST_F(SheetTest, SynthraSheetHasTheCharacterSkillsAndNatures) {
  synthra::CP punk{};
  for (int i = 0; i < 17; ++i) punk.stat[i] = static_cast<int16_t>(i + 1);
  punk.eb = 34500;
  punk.wage = 11500;
  punk.role = 16;
  punk.ME = PERSON{{0, 1, 2}, 3, {4, 5, 6, 7, 8}};
  punk.skills = 3;
  punk.SK[0] = SKILL{119, 10, 0};
  punk.SK[1] = SKILL{23, 4, 0};
  punk.SK[2] = SKILL{157, 3, 1};
  fill_family(punk);
  punk.vamp = 1;
  punk.VY = 12;
  punk.feed = 7;
  punk.heal = 5;
  punk.psy = 1;
  std::snprintf(punk.psycat, sizeof punk.psycat, "cccaaa");
  punk.quirks = 2;
  punk.QU[0] = vquirks[4];
  punk.QU[1] = vquirks[12];
  punk.age = 16;

  // The age answer's line end is still pending when the sheet starts.
  feed("16\n" + dir + "/full\nL\nl\n");
  EXPECT_EQ(checknum(16, 28), 16);
  capture();
  std::srand(9);
  output(&punk);
  EXPECT_EQ(printed(),
            "File Output:\nPlease enter file name: "
            "Output long or short skill names? (l/s) "
            "Invalid input -- not one of ls  Retry: ");

  std::srand(9);
  const bool paid = die_face(6, std::rand() & 0x7FFF) <= 4;
  std::string expected = stats_block(punk.stat) + "\n" +
                         "Starting Eurobucks        :  34500\n" +
                         (paid ? "Your monthly wage         :  11500\n"
                               : "You are unemployed\n") +
                         "Your role                 :  " + roles[16] + "\n" +
                         look_block(punk.ME, "Wear                      ") +
                         "\n" + long_skills[119] + " 10\n" + long_skills[23] +
                         " 4 \n" + long_skills[157] + " 3 \n" + "\n" +
                         family_block() + "\n" + "You are a vampire.\n" +
                         "You have 12 Vampire Years.\n" +
                         "You must feed every 7 days.\n" +
                         "You heal 5 per day.\n" + vquirks[4] + "\n" +
                         vquirks[12] + "\n" + "You are not a lycanthrope.\n" +
                         "You are not a were-wolf.\n" +
                         "You have psychic powers.\n" + "PsyCat = cccaaa\n" +
                         "\n";
  EXPECT_EQ(slurp(dir + "/full"), expected);
}

TEST_F(SheetTest, WereWolfBlockListsQuirksBeforeItsYears) {
  synthra::CP punk{};
  fill_family(punk);
  punk.wolf = 2;
  punk.VY = 3;
  punk.heal = 4;
  punk.psy = 1;
  std::snprintf(punk.psycat, sizeof punk.psycat, "ddd");
  punk.quirks = 1;
  punk.QU[0] = wquirks[7];
  punk.age = 16;
  feed(dir + "/wolf\ns\n");
  capture();
  output(&punk);
  printed();
  const std::string sheet = slurp(dir + "/wolf");
  const std::string natures = std::string("You are not a vampire.\n") +
                              "You are not a lycanthrope.\n" +
                              "You are a were-wolf.\n" + wquirks[7] + "\n" +
                              "You have 3 Were-Wolf Years.\n" +
                              "You must kill 3 times each full moon.\n" +
                              "You heal 4 per day.\n" +
                              "You have psychic powers.\n" + "PsyCat = ddd\n\n";
  ASSERT_GE(sheet.size(), natures.size());
  EXPECT_EQ(sheet.substr(sheet.size() - natures.size()), natures);
}
