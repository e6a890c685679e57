#include "points.h"

#include <cstddef>
#include <cstdio>
#include <vector>

#include "careers.h"
#include "prompt.h"
#include "skill_tables.h"
#include "spending.h"

namespace {

constexpr int kBudget = 40;  // skill points to spend on the package

// Each of the ten career entries is given a level from 1 to 10.
constexpr Spending kDistribution{
    .entries = kPackageSkills,
    .lowest = 1,
    .highest = 10,
    .short_of_points = "Insufficient points for remaining skills.  Restarting.\n",
    .points_left_over = "%2d remaining skill points.  Restarting.\n"};

// One pass: ends once all ten have levels summing to exactly 40, starting
// over whenever that has become impossible.
void distribute_once(synthra::CP* Punk, bool long_names) {
  const std::vector<int> levels =
      spend_exactly(kDistribution, kBudget, [Punk, long_names](int i, int left) {
        const int name = Punk->SK[i].name;
        if (long_names) std::printf("%s\n", long_skills[name]);
        std::printf("%2d skill points, %2d skills left->  %s = ", left,
                    kPackageSkills - i, short_skills[name]);
      });
  for (int i = 0; i < kPackageSkills; ++i) {
    Punk->SK[i].level = static_cast<int16_t>(levels[static_cast<size_t>(i)]);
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
