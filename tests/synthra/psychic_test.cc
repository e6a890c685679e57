/*
 * Checks the psychic part of character making: the small mappings from die faces and points, then
 * the two dialogues, psyber_punk and psy_skill, driven by typed answers. A dialogue test builds a
 * character, feeds the answers, starts capturing, runs the step with scripted dice where rolls
 * matter, and compares the printed text and the record. psyber_punk settles the psy flag,
 * stat[PSY] and the category code in psycat; psy_skill depends on those three, so its tests start
 * from a record that already holds them. The answers must be fed before the call, because the
 * dialogue reads them as it runs.
 */
#include "psychic.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "character.h"
#include "scripted_dice.h"
#include "skill_tables.h"
#include "stdin_fixture.h"

namespace {

// d10 faces that give each category in the psychic step's mapping, and
// that give b, or a, in the purchase's.
constexpr Roll kGainA{10, 1}, kGainB{10, 4}, kGainC{10, 5}, kGainD{10, 9};
// Face 5 gives b here but c in the gained mapping, so the two sets of rolls cannot be swapped.
constexpr Roll kOfferB{10, 5}, kOfferA{10, 1};

const std::string kQuestion =
    "Is this character going to have Psychic abilities? (y/n)";
// Printed again for each new entry after a declined one, whereas kQuestion is asked once.
const std::string kNote =
    "NOTE: Vampire/Were-Wolf PSY bonuses have been calcuated, if applicable.\n"
    "Enter or Roll PSY stat?  (e/r) ";
const std::string kEnter = "Enter PSY (2 - 10) :";

std::string acceptance(int psyche) {
  return "PSY = " + std::to_string(psyche) + ".  Is this acceptable?  (y/n) ";
}

// A character as the derived statistics leave it, with ten career skills.
synthra::CP calculated() { return character(std::vector<int>(9, 6), 12); }

// A psychic ready to buy: PSY `psyche`, category code `code`, and the
// psychic skills `held` already on its list.
synthra::CP psychic(int psyche, const char* code, std::vector<int> held = {}) {
  synthra::CP punk = calculated();
  punk.psy = 1;
  punk.stat[PSY] = static_cast<int16_t>(psyche);
  // Three equal letters stand for one category: "bbb" holds one and "dddbbb" two.
  std::snprintf(punk.psycat, sizeof punk.psycat, "%s", code);
  for (int name : held) {
    // Held skills follow the ten career skills, so with one held the next purchase lands in
    // SK[11].
    punk.SK[punk.skills++] = SKILL{static_cast<int16_t>(name), 1, 1};
  }
  // Enough for level 4 at 16 points but not for level 5 at 25.
  punk.puskills = 20;
  return punk;
}

// Printed before the PSY check, so even a refused character gets the question.
const std::string kHeader =
    "PSY Skills:\nDo you want short or long skill names? (s/l) \n";

// One round of the spending question. An amount that buys no level brings the same text again with
// the points unchanged, so the tests count rounds by repeating it.
std::string points_lines(int points, int name) {
  return "Available skills points = " + std::to_string(points) + "\n" +
         "Enter the number of points to spend on " + short_skills[name] +
         ".\n" + "Note that level 1 = 1 pt., 2 = 4 pts., 3 = 9 pts., etc.\n";
}

}  // namespace

TEST(PsychicCategories, EachRollMapsToItsCategory) {
  // Index roll - 1 holds the letter for a face: 4 gives b when gained but still a when offered,
  // where b moves to 5.
  const char gained[] = "aaabccccdd";
  const char offered[] = "aaaabccccd";
  for (int roll = 1; roll <= 10; ++roll) {
    EXPECT_EQ(gained_category(roll), gained[roll - 1]) << roll;
    EXPECT_EQ(offered_category(roll), offered[roll - 1]) << roll;
  }
}

TEST(PsychicCategories, EachBlockRunsFromItsFirstToItsLastPower) {
  struct Case {
    char letter;
    const char* first;
    const char* last;
  } cases[] = {{'a', "Animals", "Telepathy"},
               {'b', "Astral", "Psychometry"},
               {'c', "Cryokinesis", "Teleportation"},
               {'d', "Astral Body", "Regeneration"}};
  for (const Case& c : cases) {
    const PsyCategory& block = category_of(c.letter);
    const std::string first = short_skills[block.first];
    const std::string last = short_skills[block.first + block.count - 1];
    // The name starts at column 7, after the tag, and is padded with blanks, so its length is the
    // last non-blank index minus 6. For "Animals" that index is 13, which gives 7.
    EXPECT_EQ(first.substr(7, first.find_last_not_of(' ') - 6), c.first);
    EXPECT_EQ(last.substr(7, last.find_last_not_of(' ') - 6), c.last);
    EXPECT_EQ(first.substr(0, 7), "(PSY)  ");
  }
}

TEST(PsychicLevels, OnlySquaresOfOneToTenBuyALevel) {
  // The range runs on to 121 = 11 * 11 to show that a square above level 10 buys nothing; 9 gives
  // level 3, while 0 and 10 give 0.
  for (int points = 0; points <= 121; ++points) {
    int level = 0;
    for (int l = 1; l <= 10; ++l) {
      if (l * l == points) level = l;
    }
    EXPECT_EQ(level_for_points(points), level) << points;
  }
}

using PsyberPunkTest = StdinTest;
using PsySkillTest = StdinTest;

// Refusing leaves the code empty, which differs from the "zzz" that an accepted PSY below 5 gets.
TEST_F(PsyberPunkTest, NoLeavesTheCharacterWithoutPowers) {
  synthra::CP punk = calculated();
  feed("n\n");
  capture();
  psyber_punk(&punk);
  EXPECT_EQ(printed(), kQuestion);
  EXPECT_EQ(punk.psy, 0);
  EXPECT_EQ(punk.stat[PSY], 0);
  EXPECT_STREQ(punk.psycat, "");
}

TEST_F(PsyberPunkTest, EachEntryReplacesTheOneDeclined) {
  synthra::CP punk = calculated();
  // Six is declined and five accepted; a stat of 11 at the end would mean the declined value had
  // been added too.
  feed("y\ne\n6\nn\ne\n5\ny\n");
  capture();
  {
    ScriptedDice dice({kGainC});  // the one category roll, no more
    psyber_punk(&punk);
  }
  EXPECT_EQ(printed(), kQuestion + kNote + kEnter + acceptance(6) + kNote +
                           kEnter + acceptance(5) + "\n5\nccc\n");
  EXPECT_EQ(punk.psy, 1);
  EXPECT_EQ(punk.stat[PSY], 5);
  EXPECT_STREQ(punk.psycat, "ccc");
}

// The category code from the final PSY: one category from 5, two from 8,
// three from 9, all from 10; a held letter is rolled again; a full
// were-wolf holds d whatever the first roll gave.
TEST_F(PsyberPunkTest, TheFinalPsyChoosesTheCategories) {
  struct Case {
    const char* what;
    int wolf, bonus;
    std::string answers;
    std::vector<Roll> rolls;  // every die the step must roll
    int psyche;
    const char* code;
  } cases[] = {
      // clang-format off
      {"low", 0, 0, "y\ne\n4\ny\n", {}, 4, "zzz"},
      {"one", 0, 0, "y\ne\n7\ny\n", {kGainB}, 7, "bbb"},
      {"two, a held letter rolled again", 0, 0, "y\ne\n8\ny\n",
       {kGainA, kGainA, kGainD}, 8, "aaaddd"},
      {"three", 0, 0, "y\ne\n9\ny\n",
       {kGainC, kGainB, kGainC, kGainA}, 9, "cccbbbaaa"},
      {"vampire of the oldest class rolls 7", 0, 3, "r\ny\n",
       {{5, 3}, {5, 4}, kGainA, kGainA, kGainB, kGainC}, 10,
       "aaabbbcccddd"},
      {"were-wolf below 5", 2, 1, "e\n2\ny\n", {}, 3, "ddd"},
      {"were-wolf at 8", 2, 1, "e\n7\ny\n",
       {kGainC, kGainD, kGainC}, 8, "dddccc"},
      // clang-format on
  };
  // In the last case the first roll gives c but d takes its place; the next roll, d, is already
  // held, so a third gives c and the code is dddccc. At PSY 10 three categories are rolled and the
  // fourth, d, follows without a die.
  for (const Case& c : cases) {
    synthra::CP punk = calculated();
    punk.wolf = static_cast<int16_t>(c.wolf);
    // With a bonus the psy flag is already set and the yes/no question is skipped, so those
    // answers begin with e or r.
    punk.psy = c.bonus > 0 ? 1 : 0;
    punk.stat[PSY] = static_cast<int16_t>(c.bonus);
    feed(c.answers);
    capture();
    {
      ScriptedDice dice(c.rolls);
      psyber_punk(&punk);
    }
    // The acceptance line shows the value before the bonus. The were-wolf who types 7 is shown 7,
    // yet 7 + 1 = 8 is what brings the second category.
    const int typed = c.psyche - c.bonus;
    const bool rolled = c.answers[0] == 'r';
    EXPECT_EQ(printed(), (c.bonus == 0 ? kQuestion : "") + kNote +
                             (rolled ? "" : kEnter) + acceptance(typed) + "\n" +
                             std::to_string(c.psyche) + "\n" + c.code + "\n")
        << c.what;
    EXPECT_EQ(punk.stat[PSY], c.psyche) << c.what;
    EXPECT_STREQ(punk.psycat, c.code) << c.what;
  }
}

TEST_F(PsySkillTest, ALowPsyOrNoPowersIsRefused) {
  struct Case {
    int psy, psyche;
  } cases[] = {{1, 4}, {0, 6}, {1, 0}};
  // Each case breaks one condition: a PSY just under 5, a good PSY without the flag, and the flag
  // with a PSY of 0.
  for (const Case& c : cases) {
    synthra::CP punk = psychic(c.psyche, "ccc");
    punk.psy = static_cast<int16_t>(c.psy);
    synthra::CP before;
    // Copying the raw bytes keeps any padding equal too, which the memcmp below relies on.
    std::memcpy(&before, &punk, sizeof punk);
    feed("s\n");
    capture();
    {
      NoDice dice;
      psy_skill(&punk);
    }
    EXPECT_EQ(
        printed(),
        kHeader +
            "You have no psychic abilities, or your PSY stat is low.\n\n");
    EXPECT_EQ(std::memcmp(&punk, &before, sizeof punk), 0);
  }
}

TEST_F(PsySkillTest, TheOfferSkipsMissingCategoriesAndThrowsBackHeldSkills) {
  // A roll for a category the code lacks draws nothing; Psychometry, held,
  // is drawn and thrown back; then three Precognitions or Astrals.
  const std::vector<Roll> rolls = {kOfferA, kOfferB, {3, 3}, kOfferB, {3, 1},
                                   kOfferB, {3, 2}, kOfferB, {3, 1}};
  // Face n of the d3 draws skill 142 + n - 1, so faces 1, 2, 1 fill the three places. Drawing a
  // skill twice in one offer is allowed; being held by the character is what throws it back.
  const int offer[3] = {142, 143, 142};
  for (char names : {'s', 'l'}) {
    synthra::CP punk = psychic(6, "bbb", {144});
    // Choice 2, then 2 points, which is no square and repeats the question, then 9 points for
    // level 3.
    feed(std::string(1, names) + "\n2\n2\n9\n");
    capture();
    {
      ScriptedDice dice(rolls);
      psy_skill(&punk);
    }
    const char* const* table = names == 'l' ? long_skills : short_skills;
    std::string expected = kHeader;
    for (int i = 0; i < 3; ++i) {
      expected += std::to_string(i) + " " + table[offer[i]] + "\n";
    }
    expected += "Please choose one of the above (0,1,2) :" +
                points_lines(20, offer[2]) + points_lines(20, offer[2]);
    EXPECT_EQ(printed(), expected) << names;
    ASSERT_EQ(punk.skills, 12);
    EXPECT_EQ(punk.SK[11].name, offer[2]);
    EXPECT_EQ(punk.SK[11].level, 3);
    EXPECT_EQ(punk.SK[11].psy, 1);
    // The points spent are taken off, not the level: 20 - 9 = 11.
    EXPECT_EQ(punk.puskills, 11);
  }
}

TEST_F(PsySkillTest, PointsThatAreNoSquareBuyNothing) {
  // Astral and Precognition held: every offer is Psychometry.
  synthra::CP punk = psychic(5, "bbb", {142, 143});
  punk.puskills = 3;
  // Choice 1, then 2 and 3 points are turned down although 3 are available, and 1 point buys level
  // 1.
  feed("s\n1\n2\n3\n1\n");
  capture();
  {
    // Three offers of Psychometry, the only b skill not held.
    ScriptedDice dice({kOfferB, {3, 3}, kOfferB, {3, 3}, kOfferB, {3, 3}});
    psy_skill(&punk);
  }
  const std::string out = printed();
  const std::string lines = points_lines(3, 144);
  EXPECT_EQ(out.substr(out.size() - 3 * lines.size()), lines + lines + lines);
  ASSERT_EQ(punk.skills, 13);
  EXPECT_EQ(punk.SK[12].name, 144);
  EXPECT_EQ(punk.SK[12].level, 1);
  EXPECT_EQ(punk.puskills, 2);
}

TEST_F(PsySkillTest, NothingLeftToOfferOrNoRoomEndsThePurchaseUnchanged) {
  struct Case {
    const char* what;
    synthra::CP punk;
  } cases[] = {
      {"every skill of the categories held",
       psychic(9, "bbb", {142, 143, 144})},
      {"every skill of two categories held",
       psychic(9, "dddbbb", {154, 155, 156, 157, 158, 142, 143, 144})},
      {"the skill list full", psychic(9, "aaa")},
  };
  // Set by hand to the count at which no further skill fits; the entries themselves do not matter
  // here.
  cases[2].punk.skills = 120;
  const std::string nothing_left =
      "You already hold every psychic skill of your categories.\n";
  const std::string full =
      "Your skill list is full: no further skill can be added.\n";
  for (Case& c : cases) {
    synthra::CP before;
    std::memcpy(&before, &c.punk, sizeof c.punk);
    feed("l\n");
    capture();
    {
      // Both endings must come before any roll: with the whole category held, each draw would be
      // thrown back and the offer would never fill.
      NoDice dice;
      psy_skill(&c.punk);
    }
    EXPECT_EQ(printed(), kHeader + (c.punk.skills == 120 ? full : nothing_left))
        << c.what;
    EXPECT_EQ(std::memcmp(&c.punk, &before, sizeof before), 0) << c.what;
  }
}
