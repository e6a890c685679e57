#include "role.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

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
    char line[64];
    std::snprintf(line, sizeof line, "%2d = %s\n", i, roles[i]);
    text += line;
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

struct Package {
  int wage;
  std::vector<int> skills;  // the special ability, then the career skills
};

// The career packages as the role table defines them; the Techie and the
// Jockey have seven fixed entries.
const Package kPackages[45] = {
    {1000, {110, 23, 18, 1, 28, 56, 105, 10, 17, 15}},    // Rocker
    {2000, {110, 23, 32, 12, 6, 37, 38, 8, 18, 17}},      // Cult Leader
    {1500, {111, 15, 17, 59, 10, 0, 1, 13, 23, 56}},      // Stripper
    {1700, {112, 12, 9, 65, 67, 30, 49, 46, 94, 5}},      // Spy
    {2000, {113, 23, 65, 56, 68, 67, 78, 55, 82, 81}},    // Solo
    {2000, {113, 5, 12, 32, 38, 96, 103, 65, 67, 9}},     // Corporate Operative
    {2000, {113, 61, 87, 2, 107, 70, 66, 67, 78, 91}},    // Ex-Cybersoldier
    {2000, {113, 65, 16, 12, 6, 96, 1, 61, 67, 68}},      // Bodyguard
    {2000, {113, 32, 38, 46, 6, 10, 52, 61, 67, 68}},     // Bounty Hunter
    {2000, {113, 10, 46, 17, 6, 1, 65, 61, 67, 68}},      // Street Samurai
    {2000, {114, 47, 62, 83, 84, 23, 71, 61, 65, 78}},    // Space Marine
    {2000, {115, 23, 66, 78, 68, 67, 55, 107, 106, 6}},   // PA Trooper
    {1000, {116, 23, 65, 12, 55, 30, 56, 68, 5, 10}},     // Cop
    {1500, {117, 23, 10, 65, 35, 38, 46, 12, 56, 17}},    // Private Eye
    {1500, {118, 23, 12, 30, 38, 16, 17, 48, 1, 0}},      // Corporate
    {1700, {118, 23, 12, 30, 38, 16, 17, 6, 32, 19}},     // Government Official
    {2300, {119, 23, 30, 32, 12, 5, 38, 8, 1, 17}},       // Lawyer
    {1000, {119, 23, 28, 30, 17, 12, 16, 10, 101, 13}},   // Media
    {1700, {119, 23, 28, 30, 17, 12, 16, 101, 10, 13}},   // Journalist
    {1700, {119, 12, 10, 101, 65, 30, 17, 8, 23, 46}},    // Investigative Reporter
    {1700, {119, 65, 37, 101, 2, 30, 17, 13, 23, 9}},     // War Correspondent
    {1700, {119, 23, 40, 72, 17, 46, 61, 101, 10, 13}},   // Sensationalist
    {1400, {120, 23, 1, 10, 17, 12, 13, 101, 46, 32}},    // Tabloid Media
    {1500, {121, 23, 98, 65, 56, 68, 103, 104, 5, 10}},   // Fixer
    {1500, {121, 23, 87, 97, 12, 65, 81, 3, 2, 32}},      // Scavenger
    {1500, {121, 23, 6, 17, 1, 65, 82, 15, 61, 27}},      // Pimp/Pusher
    {1500, {121, 23, 19, 12, 30, 48, 38, 60, 32, 65}},    // Broker
    {1500, {121, 23, 56, 37, 3, 5, 82, 94, 96, 6}},       // Racketeer
    {1500, {121, 19, 37, 32, 17, 16, 61, 82, 9, 98}},     // Black Marketeer
    {1000, {122, 23, 87, 91, 50, 30, 95}},                // Techie
    {1200, {123, 47, 62, 83, 22, 70, 71, 87, 23, 68}},    // Salver
    {1600, {124, 23, 87, 29, 30, 89, 38, 102, 53, 12}},   // Medic
    {1800, {125, 23, 56, 69, 41, 66, 104}},               // Jockey
    {1500, {125, 47, 62, 22, 71, 77, 87, 43, 39, 42}},    // Highrider
    {1000, {126, 47, 62, 83, 70, 71, 87, 95, 32, 3}},     // Workganger
    {1000, {127, 23, 87, 30, 49, 91, 90, 28, 95, 43}},    // Netrunner
    {1000, {127, 23, 87, 30, 49, 91, 43, 95, 90, 32}},    // Rogue Hunter
    {1000, {128, 23, 2, 68, 78, 61, 87, 52, 56, 55}},     // Nomad
    {1000, {128, 23, 4, 61, 45, 56, 68, 41, 2, 78}},      // Pirate
    {1200, {129, 23, 10, 56, 68, 1, 17, 0, 32, 94}},      // Poser StreetPunk
    {1000, {129, 23, 10, 56, 68, 1, 17, 105, 59, 32}},    // Chromer StreetPunk
    {1100, {129, 23, 10, 56, 68, 55, 2, 6, 91, 32}},      // Booster StreetPunk
    {1000, {129, 23, 10, 56, 68, 103, 104, 17, 27, 32}},  // 'Dorpher StreetPunk
    {1000, {129, 23, 10, 56, 68, 87, 55, 6, 69, 32}},     // Zoomer StreetPunk
    {900, {129, 23, 67, 55, 60, 68, 81, 51, 3, 2}},       // Inquisitor Predator
};

std::vector<int> names(const synthra::CP& punk) {
  std::vector<int> held;
  for (int i = 0; i < 10; ++i) held.push_back(punk.SK[i].name);
  return held;
}

// The package entries as the step left them: names, and levels and psy
// flags all still 0.
void expect_package(const synthra::CP& punk, int role, const std::vector<int>& skills) {
  EXPECT_EQ(punk.role, role);
  EXPECT_EQ(punk.wage, kPackages[role].wage) << role;
  EXPECT_EQ(punk.skills, 10) << role;
  EXPECT_EQ(names(punk), skills) << role;
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(punk.SK[i].level, 0) << role;
    EXPECT_EQ(punk.SK[i].psy, 0) << role;
  }
}

}  // namespace

using GetRoleTest = StdinTest;

TEST_F(GetRoleTest, EveryRoleGetsItsCareerPackage) {
  for (int role = 0; role < 45; ++role) {
    if (role == 29 || role == 32) continue;  // completed by the player
    feed("c\n" + std::to_string(role) + "\n");
    capture();
    synthra::CP punk{};
    get_role(&punk);
    EXPECT_EQ(printed(), kHeading + role_page(0) + kRoleNumber) << role;
    expect_package(punk, role, kPackages[role].skills);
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
  expect_package(punk, 44, kPackages[44].skills);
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
  expect_package(punk, 29, {122, 23, 87, 91, 50, 30, 95, 94, 108, 86});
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
  expect_package(punk, 32, {125, 23, 56, 69, 41, 66, 104, 70, 77, 71});
}
