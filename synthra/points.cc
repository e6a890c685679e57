#include "points.h"

#include <cstdio>

#include "careers.h"
#include "prompt.h"
#include "skill_tables.h"

namespace {

constexpr int kBudget = 40;  // skill points to spend on the package

// One pass: ends once all ten have levels summing to exactly 40, starting
// over whenever that has become impossible.
void distribute_once(synthra::CP* Punk, bool long_names) {
  int left = kBudget;
  int i = 0;
  while (i < kPackageSkills) {
    SKILL& entry = Punk->SK[i];
    if (long_names) std::printf("%s\n", long_skills[entry.name]);
    std::printf("%2d skill points, %2d skills left->  %s = ", left,
                kPackageSkills - i, short_skills[entry.name]);
    entry.level = static_cast<int16_t>(checknum(1, 10));
    left -= entry.level;
    const int still_to_come = kPackageSkills - 1 - i;
    if (left < still_to_come) {
      std::fputs("Insufficient points for remaining skills.  Restarting.\n",
                 stdout);
      left = kBudget;
      i = 0;
    } else if (still_to_come == 0 && left != 0) {
      std::printf("%2d remaining skill points.  Restarting.\n", left);
      left = kBudget;
      i = 0;
    } else {
      ++i;
    }
  }
}

}  // namespace

void dist_points(synthra::CP* Punk) {
  std::fputs("Distribute Skill Points:\n", stdout);
  std::fputs("Do you want short or long skill names? (s/l) ", stdout);
  const bool long_names = checkchar("ls") == 'l';
  const char* const* names = long_names ? long_skills : short_skills;
  for (int i = 0; i < kPackageSkills; ++i) std::printf("%s\n", names[Punk->SK[i].name]);
  std::fputs("\n", stdout);
  do {
    distribute_once(Punk, long_names);
    std::fputs("Are these acceptable?  (y/n) ", stdout);
  } while (checkchar("yn") != 'y');
}
