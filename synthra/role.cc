#include "role.h"

#include <cstdio>

#include "careers.h"
#include "paging.h"
#include "prompt.h"
#include "skill_tables.h"
#include "tables.h"

namespace {

constexpr int kLastRolePage = final_page(kRoleCount - 1);  // 30 to 44
static_assert(kLastRolePage == 30);

// A Techie completes the package from pages of the TECH skills.
constexpr int kLastTechPage = final_page(kLastTech);  // 94 to 108
static_assert(kLastTechPage == 94);

// Shows the role menu page by page until a role number is typed.
int choose_role() {
  int start = 0;
  for (;;) {
    for (int i = start; i < start + kPageLines; ++i) {
      std::printf("%2d = %s\n", i, roles[i]);
    }
    std::fputs("Pick the role this character will play.\n", stdout);
    std::fputs("Choose, Forward, Backward (c/f/b) ", stdout);
    const char answer = checkchar("fbc");
    if (answer == 'c') {
      std::fputs("Role number :  ", stdout);
      return checknum(0, kRoleCount - 1);
    }
    start = turn_page(start, answer, 0, kLastRolePage);
  }
}

// True when one of the ten package entries already names `skill`.
bool held(const synthra::CP* Punk, int skill) {
  for (int i = 0; i < kPackageSkills; ++i) {
    if (Punk->SK[i].name == skill) return true;
  }
  return false;
}

// The count line under a completion list: the slots still to fill.
void print_skills_left(int slot) {
  std::printf("Choose one to complete your skills.  You have %d skill(s) left.\n",
              kPackageSkills - slot);
}

// A Techie completes the package with three TECH skills of a paged menu.
void complete_techie(synthra::CP* Punk) {
  int start = kFirstTech;
  const char* const* names = short_skills;
  int slot = kFixedSkills;
  while (slot < kPackageSkills) {
    for (int i = start; i < start + kPageLines; ++i) {
      std::printf("%d %s\n", i, names[i]);
    }
    print_skills_left(slot);
    std::fputs("Choose, Forward, Backward, Long/Short skill names (c/f/b/l/s) ",
               stdout);
    const char answer = checkchar("fbcls");
    if (answer == 'l') {
      names = long_skills;
    } else if (answer == 's') {
      names = short_skills;
    } else if (answer == 'c') {
      std::fputs("Skill number :  ", stdout);
      const int skill = checknum(kFirstTech, kLastTech);
      if (held(Punk, skill)) {
        std::fputs("Invalid skill choice.  Choose another.\n", stdout);
      } else {
        Punk->SK[slot++].name = static_cast<int16_t>(skill);
      }
    } else {
      start = turn_page(start, answer, kFirstTech, kLastTechPage);
    }
  }
}

// A Jockey completes the package with three of the heavy-machine and pilot
// skills, every one of which is listed.
void complete_jockey(synthra::CP* Punk) {
  int slot = kFixedSkills;
  while (slot < kPackageSkills) {
    for (int i = kFirstPilot; i <= kLastPilot; ++i) {
      std::printf("%d %s\n", i, short_skills[i]);
    }
    print_skills_left(slot);
    const int skill = checknum(kFirstPilot, kLastPilot);
    if (held(Punk, skill)) {
      std::fputs("You already have that skill.  Choose another.\n", stdout);
    } else {
      Punk->SK[slot++].name = static_cast<int16_t>(skill);
    }
  }
}

}  // namespace

void get_role(synthra::CP* Punk) {
  std::fputs("Get Role:\n", stdout);
  Punk->role = static_cast<int16_t>(choose_role());
  const Career& package = careers[Punk->role];
  Punk->wage = package.wage;
  for (int i = 0; i < kPackageSkills; ++i) {
    if (package.skill[i] != kOpen) Punk->SK[i].name = package.skill[i];
  }
  if (Punk->role == kTechie) complete_techie(Punk);
  if (Punk->role == kJockey) complete_jockey(Punk);
  Punk->skills = kPackageSkills;
}
