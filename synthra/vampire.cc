#include "vampire.h"

#include <cstdio>

#include "dice.h"
#include "prompt.h"
#include "quirks.h"
#include "skill_tables.h"

namespace {

// One age class of vampire: which class rolls it covers, how its years are
// rolled, what they bring in pickup points, and how it changes the body.
struct AgeClass {
  int last_roll;        // highest class roll (d10) of the class
  int year_die;         // the years are one die of this size ...
  int year_offset;      // ... plus this
  int first_year;       // the fewest years of the class
  int base_points;      // pickup points at `first_year`
  int points_per_year;  // pickup points for each year beyond it
  int16_t change[10];   // added to INT .. PSY
  int16_t feed;
  int16_t heal;
};

// The young (0 or 1 years), the grown (2 to 20) and the old (21 to 100).
// The changes run INT, REF, CL, TECH, LK, ATT, MA, EMP, BOD, PSY.
constexpr AgeClass kAgeClasses[] = {
    {5, 2, -1, 0, 0, 6, {0, 1, -1, 0, 0, 0, 1, -1, 0, 1}, 3, 4},
    {9, 19, 1, 2, 6, 3, {0, 2, -1, 0, 0, 0, 1, -2, 1, 2}, 7, 5},
    {10, 80, 20, 21, 60, 2, {0, 2, -2, 0, 0, 1, 2, -2, 2, 3}, 14, 6},
};
static_assert(kAgeClasses[2].last_roll == 10, "every class roll has a class");

// The menu pages start at 0 and at the last full page, 8 to 22.
constexpr int kLastPage =
    static_cast<int>(sizeof vquirks / sizeof vquirks[0]) - 15;

}  // namespace

void vampire_punk(synthra::CP* Punk) {
  std::fputs("Is this character going to be a vampire? (y/n)", stdout);
  if (checkchar("yn") == 'n') return;
  Punk->vamp = 1;
  Punk->psy = 1;
  const int roll = die_roll(1, 10);
  const AgeClass* age = kAgeClasses;
  while (roll > age->last_roll) ++age;
  Punk->VY =
      static_cast<int16_t>(die_roll(1, age->year_die) + age->year_offset);
  Punk->puskills = static_cast<int16_t>(
      Punk->puskills + age->points_per_year * (Punk->VY - age->first_year) +
      age->base_points);
  for (int i = 0; i < 10; ++i) {
    Punk->stat[i] = static_cast<int16_t>(Punk->stat[i] + age->change[i]);
  }
  Punk->feed = age->feed;
  Punk->heal = age->heal;
}

void vamp_quirks(synthra::CP* Punk) {
  if (Punk->vamp == 0) return;
  std::fputs("Vampire Quirks:\n", stdout);
  QuirkTally tally;
  int page = 0;
  for (bool done = false; !done;) {
    for (int i = page; i < page + 15; ++i) {
      std::printf("%2d = %s\n", i, vquirks[i]);
    }
    std::fputs("At least 3 quirks, total cost must be zero.\n ", stdout);
    std::printf("Number of quirks = %d, Total cost = %d.\n", tally.count,
                tally.total);
    std::fputs("Choose, Forward, Backward (c/f/b) ", stdout);
    switch (checkchar("fbc")) {
      case 'f':
        page += 15;
        if (page > kLastPage) page = kLastPage;
        break;
      case 'b':
        page -= 15;
        if (page < 0) page = 0;
        break;
      default: {
        std::fputs("Quirk number :  ", stdout);
        const int n = checknum(0, 22);
        if (apply_quirk(Punk, n, kVampireSkillLine)) {
          record_quirk(Punk, tally, vquirks[n], vquirk_cost[n]);
        }
        done = choice_ends_dialogue(Punk, tally, 3, kQuirks);
      }
    }
  }
  Punk->quirks = static_cast<int16_t>(tally.count);
}
