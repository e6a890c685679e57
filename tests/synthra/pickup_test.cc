/*
 * Drives pickup_skills() through typed answers and checks its printed text, the skills appended
 * and the points left. The step lists the ordinary skills in pages and loops over purchases until
 * the points are spent or the skill list is full. Entry 109 branches into the psychic purchase,
 * which draws on the same points and the same list. Expected transcripts are joined from menu(),
 * level_prompt() and the message constants, and new skills are looked for from slot 10 on, behind
 * the ten career skills.
 */
#include "pickup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "character.h"
#include "skill_tables.h"
#include "stdin_fixture.h"

namespace {

// A character as the earlier steps leave it: ten career skills, entries 20
// to 29, and `points` pickup points.
synthra::CP calculated(int points) {
  return character(std::vector<int>(9, 6), points);
}

// The listing from `page` and the question under it.
std::string menu(int page, int points,
                 const char* const* names = short_skills) {
  // A page has 15 lines and the last entry is 110, so `page` can be at most 96.
  std::string s;
  for (int i = page; i < page + 15; ++i) {
    s += std::to_string(i) + " " + names[i] + "\n";
  }
  return s + "Choose a pickup skill.  You have " + std::to_string(points) +
         " point(s) left.\n" +
         "Choose, Forward, Backward, Long/Short Skill Names (c/f/b/l/s)";
}

std::string level_prompt(int points, int name) {
  return std::to_string(points) + " skill points.  How many for " +
         short_skills[name] + "? ";
}

const std::string kHeading = "Pickup Skills:\n";
const std::string kNumber = "Skill number :  ";
const std::string kHeld = "You already have that skill.\n";
const std::string kFull =
    "Your skill list is full: no further skill can be added.\n";

}  // namespace

using PickupTest = StdinTest;

TEST_F(PickupTest, NoPointsMeansNoMenu) {
  // Zero and a negative balance both end the step after the heading; the empty feed holds no
  // answer for it to read, and the balance is left as it was.
  for (int points : {0, -5}) {
    synthra::CP punk = calculated(points);
    feed("");
    capture();
    pickup_skills(&punk);
    EXPECT_EQ(printed(), kHeading) << points;
    EXPECT_EQ(punk.skills, 10);
    EXPECT_EQ(punk.puskills, points);
  }
}

TEST_F(PickupTest, PagesRunFromZeroToNinetySixAndBack) {
  synthra::CP punk = calculated(5);
  std::string answers;
  for (int i = 0; i < 8; ++i) answers += "f\n";
  for (int i = 0; i < 8; ++i) answers += "b\n";
  feed(answers + "c\n0\n5\n");
  capture();
  pickup_skills(&punk);
  std::string expected = kHeading;
  // The first page and 16 moves make 17 listings. Forward steps of 15 stop at 96, because 96 + 14
  // = 110. Going back subtracts 15 from 96, so the pages are 81, 66 and so on down to 6, not the
  // forward ones, and 6 - 15 is clamped to 0.
  for (int page :
       {0, 15, 30, 45, 60, 75, 90, 96, 96, 81, 66, 51, 36, 21, 6, 0, 0}) {
    expected += menu(page, 5);
  }
  // Spending the last point ends the step at once.
  EXPECT_EQ(printed(), expected + kNumber + level_prompt(5, 0));
  EXPECT_EQ(punk.puskills, 0);
}

TEST_F(PickupTest, PurchasesAreBoundedByPointsAndTenAndRefuseHeldSkills) {
  synthra::CP punk = calculated(14);
  // Skill 23 is held, so it is refused before any level is asked. For skill 0 the limit is the
  // smaller of 14 points and 10, so 11 is refused and 10 leaves 4 points. For skill 1 the limit is
  // then 4, so 5 is refused and 4 ends the step.
  feed("l\nc\n23\nc\n0\n11\n10\ns\nc\n1\n5\n4\n");
  capture();
  pickup_skills(&punk);
  const std::string range = "Number out of range.  Min = 1, Max = ";
  // The level prompt names the short skill while long names are listed.
  EXPECT_EQ(printed(), kHeading + menu(0, 14) + menu(0, 14, long_skills) +
                           kNumber + kHeld + menu(0, 14, long_skills) +
                           kNumber + level_prompt(14, 0) + range +
                           "10.  Retry: " + menu(0, 4, long_skills) +
                           menu(0, 4) + kNumber + level_prompt(4, 1) + range +
                           "4.  Retry: ");
  ASSERT_EQ(punk.skills, 12);
  EXPECT_EQ(punk.SK[10].name, 0);
  EXPECT_EQ(punk.SK[10].level, 10);
  EXPECT_EQ(punk.SK[10].psy, 0);
  EXPECT_EQ(punk.SK[11].name, 1);
  EXPECT_EQ(punk.SK[11].level, 4);
  EXPECT_EQ(punk.puskills, 0);
}

TEST_F(PickupTest, ThePsychicSkillEntryLeadsToThePsychicPurchase) {
  const std::string refusal =
      "PSY Skills:\nDo you want short or long skill names? (s/l) \n"
      "You have no psychic abilities, or your PSY stat is low.\n\n";
  synthra::CP punk = calculated(3);
  // Each s answers the question about name length in the psychic step. The refusals cost nothing,
  // so all 3 points remain for entry 110.
  feed("c\n109\ns\nc\n109\ns\nc\n110\n3\n");
  capture();
  pickup_skills(&punk);
  // Entry 109 is never stored, so it can be chosen again; 110 is bought.
  EXPECT_EQ(printed(), kHeading + menu(0, 3) + kNumber + refusal + menu(0, 3) +
                           kNumber + refusal + menu(0, 3) + kNumber +
                           level_prompt(3, 110));
  ASSERT_EQ(punk.skills, 11);
  EXPECT_EQ(punk.SK[10].name, 110);
  EXPECT_EQ(punk.SK[10].psy, 0);
}

TEST_F(PickupTest, APsychicPurchaseAppendsAPsychicSkillAndSpendsItsSquare) {
  // Astral and Precognition held and the code "bbb": the offer can only be
  // Psychometry, whatever the dice.
  synthra::CP punk = calculated(5);
  punk.psy = 1;
  punk.stat[PSY] = 6;
  std::snprintf(punk.psycat, sizeof punk.psycat, "bbb");
  // These two take slots 10 and 11, so the psychic purchase must land in slot 12 and the ordinary
  // one in slot 13.
  punk.SK[punk.skills++] = SKILL{142, 1, 1};
  punk.SK[punk.skills++] = SKILL{143, 1, 1};
  // After s, 0 picks the offered skill and 4 is the points spent on it, which buys level 2 as 2 *
  // 2 = 4. The point left over goes to skill 0 at level 1.
  feed("c\n109\ns\n0\n4\nc\n0\n1\n");
  capture();
  pickup_skills(&punk);
  const std::string out = printed();
  // Only the menu after the psychic purchase is searched for; its count of 1 shows that 4 of the 5
  // points were taken.
  EXPECT_NE(out.find(menu(0, 1) + kNumber + level_prompt(1, 0)),
            std::string::npos);
  ASSERT_EQ(punk.skills, 14);
  EXPECT_EQ(punk.SK[12].name, 144);
  EXPECT_EQ(punk.SK[12].level, 2);
  EXPECT_EQ(punk.SK[12].psy, 1);
  EXPECT_EQ(punk.SK[13].name, 0);
  EXPECT_EQ(punk.puskills, 0);
}

TEST_F(PickupTest, ARockerCannotBuyItsOwnSpecialAbility) {
  synthra::CP punk = calculated(2);
  // Holding 110 among the career skills is enough to have it refused, by the same message as any
  // other held skill.
  punk.SK[0].name = 110;
  feed("c\n110\nc\n109\ns\nc\n108\n2\n");
  capture();
  pickup_skills(&punk);
  // The find must hit directly behind the heading and the first menu, which pins the order: 110 is
  // refused, the menu returns, and 109 still opens the psychic step.
  EXPECT_EQ(
      printed().find(kNumber + kHeld + menu(0, 2) + kNumber + "PSY Skills:\n"),
      kHeading.size() + menu(0, 2).size());
  EXPECT_EQ(punk.SK[10].name, 108);
}

TEST_F(PickupTest, AFullSkillListEndsTheStepWithThePointsLeft) {
  synthra::CP punk = calculated(50);
  // Fills slots 10 to 117 directly, so the repeated entry 130 never meets the check for held
  // skills. Two slots of the 120 stay free.
  for (int i = 10; i < 118; ++i) punk.SK[i] = SKILL{130, 1, 1};
  punk.skills = 118;
  feed("c\n0\n1\nc\n1\n1\n");
  capture();
  pickup_skills(&punk);
  // The second purchase takes the last slot, so the message about the full list follows at once
  // and no further menu appears, although 48 points remain.
  EXPECT_EQ(printed(), kHeading + menu(0, 50) + kNumber + level_prompt(50, 0) +
                           menu(0, 49) + kNumber + level_prompt(49, 1) + kFull);
  EXPECT_EQ(punk.skills, 120);
  EXPECT_EQ(punk.SK[119].name, 1);
  EXPECT_EQ(punk.puskills, 48);

  // Entering again with a full list must stop before any question, so no input is supplied.
  feed("");
  capture();
  pickup_skills(&punk);
  EXPECT_EQ(printed(), kHeading + kFull);
  EXPECT_EQ(punk.skills, 120);
}
