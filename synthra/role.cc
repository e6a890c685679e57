#include "role.h"

#include <cstdio>

#include "careers.h"
#include "paging.h"
#include "prompt.h"
#include "skill_tables.h"
#include "tables.h"

namespace {

// The role menu lists and accepts every role.
constexpr PagedMenu kRoleMenu{.first = 0,
                               .last = kRoleCount - 1,
                               .names = roles,
                               .long_names = nullptr,
                               .entry_line = "%2d = %s\n",
                               .question = kPageQuestion,
                               .number_question = "Role number :  "};
static_assert(final_page(kRoleMenu.last) == 30);  // 30 to 44

// A Techie completes the package from pages of the TECH skills.
constexpr PagedMenu kTechMenu{
    .first = kFirstTech,
    .last = kLastTech,
    .names = short_skills,
    .long_names = long_skills,
    .entry_line = "%d %s\n",
    .question = "Choose, Forward, Backward, Long/Short skill names (c/f/b/l/s) ",
    .number_question = "Skill number :  "};
static_assert(final_page(kTechMenu.last) == 94);  // 94 to 108

// Shows the role menu page by page until a role number is typed.
int choose_role() {
  MenuPlace place = opening_place(kRoleMenu);
  return choose_from_pages(kRoleMenu, place, [] {
    std::fputs("Pick the role this character will play.\n", stdout);
  });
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
  MenuPlace place = opening_place(kTechMenu);
  int slot = kFixedSkills;
  while (slot < kPackageSkills) {
    const int skill = choose_from_pages(kTechMenu, place,
                                        [slot] { print_skills_left(slot); });
    if (held(Punk, skill)) {
      std::fputs("Invalid skill choice.  Choose another.\n", stdout);
    } else {
      Punk->SK[slot++].name = static_cast<int16_t>(skill);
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
