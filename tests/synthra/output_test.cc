/*
 * Checks the character sheet that output() writes, using characters built by hand, so each line of
 * text traces back to a field set in this code. A test feeds the answers, starts the capture,
 * scripts the single wage roll, calls output() and then reads the file back from a temporary
 * directory. The first test compares the console text and the whole sheet, while the other two
 * compare just its tail, where the vampire, lycanthrope, were-wolf and psychic lines stand.
 */
#include "output.h"

#include <gtest/gtest.h>

#include <string>

#include "prompt.h"
#include "scripted_dice.h"
#include "sheet_text.h"
#include "skill_tables.h"
#include "stdin_fixture.h"
#include "temp_dir.h"

namespace {

// A vampire lawyer of age 16 with three skills and two quirks.
synthra::CP lawyer() {
  // The braces zero every field first, so whatever is not set below, such as wolf, reads as 0 and
  // yields the negative lines of the sheet.
  synthra::CP punk{};
  set_stats(punk.stat);
  punk.eb = 34500;
  punk.wage = 11500;
  punk.role = 16;
  punk.ME = PERSON{{0, 1, 2}, 3, {4, 5, 6, 7, 8}};
  punk.skills = 3;
  punk.SK[0] = SKILL{119, 10, 0};
  punk.SK[1] = SKILL{23, 4, 0};
  punk.SK[2] = SKILL{kTransform, 3, 1};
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
  return punk;
}

class SynthraOutputTest : public StdinTest {
 protected:
  // The sheet output() writes with short skill names for `punk`, the wage
  // die showing `wage_face`.
  std::string short_sheet(synthra::CP& punk, int wage_face) {
    const TempDir dir;
    // The answers must be queued before output() runs: the file name comes first, then s for short
    // names.
    feed((dir / "sheet") + "\ns\n");
    capture();
    {
      ScriptedDice dice({{6, wage_face}});
      output(&punk);
    }
    // The console text is dropped, because the callers of this helper compare only the file.
    printed();
    return contents_of(dir / "sheet");
  }
};

}  // namespace

TEST_F(SynthraOutputTest, TheSheetHasTheCharacterSkillsAndNatures) {
  // Faces 4 and 5 stand on either side of the employment boundary: 4 still prints the wage of
  // 11500, 5 replaces that line with the unemployed one.
  struct Case {
    int wage_face;
    std::string wage_line;
  } cases[] = {{4, "Your monthly wage         :  11500\n"},
               {5, "You are unemployed\n"}};
  for (const Case& c : cases) {
    synthra::CP punk = lawyer();
    const TempDir dir;
    // The age answer's line end is still pending when the sheet starts.
    feed("16\n" + (dir / "full") + "\nL\nl\n");
    // Reads only the 16, which leaves its line end in the input, so output() has to get past that
    // before it reads the file name.
    EXPECT_EQ(checknum(16, 28), 16);
    capture();
    {
      ScriptedDice dice({{6, c.wage_face}});
      output(&punk);
    }
    // The capital L is refused and the lower-case l accepted, hence one retry message.
    EXPECT_EQ(printed(),
              "File Output:\nPlease enter file name: "
              "Output long or short skill names? (l/s) "
              "Invalid input -- not one of ls  Retry: ");
    // Levels fill two columns from the left, so 10 ends its line directly while 4 and 3 are
    // followed by a space.
    EXPECT_EQ(contents_of(dir / "full"),
              stats_lines() + "\n" +
                  "Starting Eurobucks        :  34500\n" + c.wage_line +
                  "Your role                 :  " + roles[16] + "\n" +
                  look_block(punk.ME, "Wear                      ") + "\n" +
                  long_skills[119] + " 10\n" + long_skills[23] + " 4 \n" +
                  long_skills[kTransform] + " 3 \n" + "\n" + family_block() +
                  "\n" + "You are a vampire.\n" +
                  "You have 12 Vampire Years.\n" +
                  "You must feed every 7 days.\n" + "You heal 5 per day.\n" +
                  vquirks[4] + "\n" + vquirks[12] + "\n" +
                  "You are not a lycanthrope.\n" + "You are not a were-wolf.\n" +
                  "You have psychic powers.\n" + "PsyCat = cccaaa\n" + "\n");
  }
}

TEST_F(SynthraOutputTest, AWereWolfsQuirksComeBeforeItsWereWolfYears) {
  synthra::CP punk{};
  fill_family(punk);
  punk.wolf = kFullWereWolf;
  // VY serves both natures: it gives the Vampire Years of the lawyer above and the Were-Wolf Years
  // here.
  punk.VY = 3;
  punk.heal = 4;
  punk.psy = 1;
  std::snprintf(punk.psycat, sizeof punk.psycat, "ddd");
  punk.quirks = 1;
  punk.QU[0] = wquirks[7];
  punk.age = 16;
  const std::string sheet = short_sheet(punk, 1);
  const std::string natures = std::string("You are not a vampire.\n") +
                              "You are not a lycanthrope.\n" +
                              "You are a were-wolf.\n" + wquirks[7] + "\n" +
                              "You have 3 Were-Wolf Years.\n" +
                              "You must kill 3 times each full moon.\n" +
                              "You heal 4 per day.\n" +
                              "You have psychic powers.\n" + "PsyCat = ddd\n\n";
  // The sizes are unsigned, so a sheet shorter than the expected tail would wrap the subtraction
  // below and make substr throw; the assertion ends the test first.
  ASSERT_GE(sheet.size(), natures.size());
  EXPECT_EQ(sheet.substr(sheet.size() - natures.size()), natures);
}

// A lycanthrope's quirk is expected between its own line and the negative were-wolf line, with no
// lines for years or healing.
TEST_F(SynthraOutputTest, ALycanthropeHasItsQuirksAndTheNegativeWereWolfLine) {
  synthra::CP punk{};
  fill_family(punk);
  punk.wolf = kLycanthrope;
  punk.psy = 1;
  std::snprintf(punk.psycat, sizeof punk.psycat, "bbb");
  punk.quirks = 1;
  punk.QU[0] = "Silver weapons do not cause addition damage.";
  punk.age = 16;
  const std::string sheet = short_sheet(punk, 6);
  const std::string natures =
      "You are not a vampire.\nYou are a lycanthrope.\n"
      "Silver weapons do not cause addition damage.\n"
      "You are not a were-wolf.\nYou have psychic powers.\nPsyCat = bbb\n\n";
  ASSERT_GE(sheet.size(), natures.size());
  EXPECT_EQ(sheet.substr(sheet.size() - natures.size()), natures);
}
