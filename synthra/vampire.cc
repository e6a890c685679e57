#include "vampire.h"

#include <cstdio>

#include "age_classes.h"
#include "dice.h"
#include "paging.h"
#include "prompt.h"
#include "quirks.h"
#include "skill_tables.h"

namespace {

// The menu pages start at 0 and at the last full page, 8 to 22.
constexpr int kLastPage = final_page(kVampireQuirks - 1);
static_assert(kLastPage == 8);

}  // namespace

void vampire_punk(synthra::CP* Punk) {
  std::fputs("Is this character going to be a vampire? (y/n)", stdout);
  if (checkchar("yn") == 'n') return;
  Punk->vamp = 1;
  Punk->psy = 1;
  const VampireClass& vampire = class_of(kVampireClasses, die_roll(1, 10));
  Punk->VY = static_cast<int16_t>(die_roll(1, vampire.year_die) +
                                  vampire.year_offset);
  gain_age_class(Punk, vampire.age);
  Punk->feed = vampire.feed;
}

void vamp_quirks(synthra::CP* Punk) {
  if (Punk->vamp == 0) return;
  std::fputs("Vampire Quirks:\n", stdout);
  QuirkTally tally;
  int page = 0;
  for (bool done = false; !done;) {
    for (int i = page; i < page + kPageLines; ++i) {
      std::printf("%2d = %s\n", i, vquirks[i]);
    }
    std::fputs("At least 3 quirks, total cost must be zero.\n ", stdout);
    std::printf("Number of quirks = %d, Total cost = %d.\n", tally.count,
                tally.total);
    std::fputs("Choose, Forward, Backward (c/f/b) ", stdout);
    const char answer = checkchar("fbc");
    switch (answer) {
      case 'f':
      case 'b':
        page = turn_page(page, answer, 0, kLastPage);
        break;
      default: {
        std::fputs("Quirk number :  ", stdout);
        const int n = checknum(0, kVampireQuirks - 1);
        if (apply_quirk(Punk, n, SkillLines::kColumns)) {
          record_quirk(Punk, tally, vquirks[n]);
        }
        done = choice_ends_dialogue(Punk, tally, 3, kQuirks);
      }
    }
  }
  Punk->quirks = static_cast<int16_t>(tally.count);
}
