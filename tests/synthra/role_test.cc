#include "role.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "careers.h"
#include "character.h"
#include "record.h"
#include "skill_tables.h"
#include "stdin_fixture.h"
#include "tables.h"

namespace {

const std::string kHeading = "Get Role:\n";
const std::string kRoleMenu =
    "Pick the role this character will play.\nChoose, Forward, Backward (c/f/b) ";
const std::string kRoleNumber = "Role number :  ";

// The role menu page that starts at `start`, with its question.
std::string role_page(int start) {
  std::string text;
  for (int i = start; i < start + 15; ++i) {
    text += formatted("%2d = %s\n", i, roles[i]);
  }
  return text + kRoleMenu;
}

std::string skill_lines(int first, int last, const char* const* names) {
  std::string text;
  for (int i = first; i <= last; ++i) text += std::to_string(i) + " " + names[i] + "\n";
  return text;
}

std::string left(int count) {
  return "Choose one to complete your skills.  You have " + std::to_string(count) +
         " skill(s) left.\n";
}

// A Techie's page from `start` with its count line and question.
std::string tech_page(int start, const char* const* names, int count) {
  return skill_lines(start, start + 14, names) + left(count) +
         "Choose, Forward, Backward, Long/Short skill names (c/f/b/l/s) ";
}

// The Jockey's list, every entry that may be chosen, with its count line.
std::string jockey_list(int count) {
  return skill_lines(70, 77, short_skills) + left(count);
}

const std::string kTechNumber = "Skill number :  ";
const std::string kTechRefused = "Invalid skill choice.  Choose another.\n";
const std::string kJockeyRefused = "You already have that skill.  Choose another.\n";

// Rows of the career package table as the role rules give them: base
// wage, special ability, then the nine career skills.
struct Package {
  int role, wage;
  std::vector<int> skills;
};
const Package kPinned[] = {
    {0, 1000, {110, 23, 18, 1, 28, 56, 105, 10, 17, 15}},   // Rocker
    {4, 2000, {113, 23, 65, 56, 68, 67, 78, 55, 82, 81}},   // Solo
    {16, 2300, {119, 23, 30, 32, 12, 5, 38, 8, 1, 17}},     // Lawyer
    {44, 900, {129, 23, 67, 55, 60, 68, 81, 51, 3, 2}},     // Inquisitor Predator
};

std::vector<int> names(const synthra::CP& punk) {
  std::vector<int> held;
  for (int i = 0; i < 10; ++i) held.push_back(punk.SK[i].name);
  return held;
}

// The package entries as the step left them: names, and levels and psy
// flags all still 0.
void expect_package(const synthra::CP& punk, int role, int wage,
                    const std::vector<int>& skills) {
  EXPECT_EQ(punk.role, role);
  EXPECT_EQ(punk.wage, wage) << role;
  EXPECT_EQ(punk.skills, 10) << role;
  EXPECT_EQ(names(punk), skills) << role;
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(punk.SK[i].level, 0) << role;
    EXPECT_EQ(punk.SK[i].psy, 0) << role;
  }
}

}  // namespace

using GetRoleTest = StdinTest;

TEST_F(GetRoleTest, EveryRoleGetsACopyOfItsCareerPackage) {
  for (int role = 0; role < kRoleCount; ++role) {
    if (role == kTechie || role == kJockey) continue;  // completed by the player
    feed("c\n" + std::to_string(role) + "\n");
    capture();
    synthra::CP punk{};
    get_role(&punk);
    EXPECT_EQ(printed(), kHeading + role_page(0) + kRoleNumber) << role;
    const Career& package = careers[role];
    expect_package(punk, role, package.wage,
                   std::vector<int>(package.skill, package.skill + kPackageSkills));
  }
}

TEST_F(GetRoleTest, PackagesFollowTheCareerTable) {
  for (const Package& p : kPinned) {
    feed("c\n" + std::to_string(p.role) + "\n");
    capture();
    synthra::CP punk{};
    get_role(&punk);
    printed();
    expect_package(punk, p.role, p.wage, p.skills);
  }
}

TEST_F(GetRoleTest, PagingIsClampedAtBothEndsAndAnyNumberIsAccepted) {
  // b on the first page, f past the last, then back; 44 typed on page 15.
  feed("b\nf\nf\nf\nb\nc\n45\n44\n");
  capture();
  synthra::CP punk{};
  get_role(&punk);
  EXPECT_EQ(printed(), kHeading + role_page(0) + role_page(0) + role_page(15) +
                           role_page(30) + role_page(30) + role_page(15) +
                           kRoleNumber +
                           "Number out of range.  Min = 0, Max = 44.  Retry: ");
  expect_package(punk, 44, 900, kPinned[3].skills);
}

TEST_F(GetRoleTest, ATechieCompletesThePackageFromTheTechGroup) {
  // 87 is held already; long names hold while paging; 94, once chosen, is
  // refused; paging is clamped at 85 and 94; 109 lies outside the group.
  feed("c\n29\n" "c\n87\n" "b\n" "l\n" "f\n" "c\n94\n" "b\n" "c\n94\n" "s\n" "f\n"
       "f\n" "c\n109\n108\n" "c\n86\n");
  capture();
  synthra::CP punk{};
  get_role(&punk);
  const std::string out = printed();
  EXPECT_EQ(out, kHeading + role_page(0) + kRoleNumber +
                     tech_page(85, short_skills, 3) + kTechNumber + kTechRefused +
                     tech_page(85, short_skills, 3) +  // after the refusal
                     tech_page(85, short_skills, 3) +  // after b
                     tech_page(85, long_skills, 3) +   // after l
                     tech_page(94, long_skills, 3) +   // after f
                     kTechNumber + tech_page(94, long_skills, 2) +
                     tech_page(85, long_skills, 2) + kTechNumber + kTechRefused +
                     tech_page(85, long_skills, 2) +
                     tech_page(85, short_skills, 2) +  // after s
                     tech_page(94, short_skills, 2) +
                     tech_page(94, short_skills, 2) + kTechNumber +
                     "Number out of range.  Min = 85, Max = 108.  Retry: " +
                     tech_page(94, short_skills, 1) + kTechNumber);
  expect_package(punk, kTechie, 1000, {122, 23, 87, 91, 50, 30, 95, 94, 108, 86});
}

TEST_F(GetRoleTest, AJockeyChoosesThreeOfTheHeavyMachineAndPilotSkills) {
  // 70 twice: the second slot is asked again with the list and the same
  // count; 77 is listed and taken; 78 is out of range.
  feed("c\n32\n" "70\n" "70\n" "77\n" "78\n71\n");
  capture();
  synthra::CP punk{};
  get_role(&punk);
  EXPECT_EQ(printed(), kHeading + role_page(0) + kRoleNumber + jockey_list(3) +
                           jockey_list(2) + kJockeyRefused + jockey_list(2) +
                           jockey_list(1) +
                           "Number out of range.  Min = 70, Max = 77.  Retry: ");
  expect_package(punk, kJockey, 1800, {125, 23, 56, 69, 41, 66, 104, 70, 77, 71});
}
