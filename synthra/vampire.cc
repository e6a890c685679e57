/*
 * Makes a character a vampire from one d10 roll on a class table, then takes its quirks in a paged
 * dialogue. The vamp flag links the two steps: vampire_punk sets it, and vamp_quirks returns at
 * once while it is 0, so vampire_punk has to run first.
 */
#include "vampire.h"

#include <cstdio>

#include "age_classes.h"
#include "dice.h"
#include "paging.h"
#include "prompt.h"
#include "quirks.h"
#include "skill_tables.h"

namespace {

// The quirk menu lists and accepts every vampire quirk, on pages that start
// at 0 and at the last full page, 8 to 22.
constexpr PagedMenu kQuirkMenu{.first = 0,
                               .last = kVampireQuirks - 1,
                               .names = vquirks,
                               .long_names = nullptr,
                               .entry_line = "%2d = %s\n",
                               .question = kPageQuestion,
                               .number_question = "Quirk number :  "};
static_assert(final_page(kQuirkMenu.last) == 8);

}  // namespace

void vampire_punk(synthra::CP* Punk) {
  std::fputs("Is this character going to be a vampire? (y/n)", stdout);
  if (checkchar("yn") == 'n') return;
  Punk->vamp = 1;
  Punk->psy = 1;
  const VampireClass& vampire = class_of(kVampireClasses, die_roll(1, 10));
  // The rolled class sets the range: a year_die of 10 with a year_offset of 20 would give 21 to
  // 30.
  Punk->VY = static_cast<int16_t>(die_roll(1, vampire.year_die) +
                                  vampire.year_offset);
  gain_age_class(Punk, vampire.age);
  Punk->feed = vampire.feed;
}

void vamp_quirks(synthra::CP* Punk) {
  if (Punk->vamp == 0) return;
  std::fputs("Vampire Quirks:\n", stdout);
  QuirkTally tally;
  MenuPlace place = opening_place(kQuirkMenu);
  for (bool done = false; !done;) {
    const int n = choose_from_pages(kQuirkMenu, place, [&tally] {
      std::fputs("At least 3 quirks, total cost must be zero.\n ", stdout);
      std::printf("Number of quirks = %d, Total cost = %d.\n", tally.count,
                  tally.total);
    });
    // Only a quirk for which apply_quirk returns true is recorded; otherwise the dialogue goes on
    // with the tally as it was.
    if (apply_quirk(Punk, n, SkillLines::kColumns)) {
      record_quirk(Punk, tally, vquirks[n]);
    }
    done = choice_ends_dialogue(Punk, tally, 3, kQuirks);
  }
  Punk->quirks = static_cast<int16_t>(tally.count);
}
