/*
 * Spends the pickup points one purchase at a time: the menu gives an entry, and sell_skill refuses
 * it, passes it to psy_skill or sells it. The loop ends when no points remain or refuse_when_full
 * stops it.
 */
#include "pickup.h"

#include <cstdio>

#include "paging.h"
#include "prompt.h"
#include "psychic.h"
#include "skill_list.h"
#include "skill_tables.h"

namespace {

// The list runs from entry 0 to the first special ability; the psychic
// skill entry leads to the psychic purchase instead of being bought.
constexpr PagedMenu kPickupMenu{
    .first = 0,
    .last = kFirstAbility,
    .names = short_skills,
    .long_names = long_skills,
    .entry_line = "%d %s\n",
    .question = "Choose, Forward, Backward, Long/Short Skill Names (c/f/b/l/s)",
    .number_question = "Skill number :  "};
static_assert(final_page(kPickupMenu.last) == 96);

constexpr int kMaxLevel = 10;

// Sells skill `n`, or refuses it.
void sell_skill(synthra::CP* Punk, int n) {
  if (holds_skill(Punk, n)) {
    std::fputs("You already have that skill.\n", stdout);
    return;
  }
  if (n == kPsychicEntry) {
    psy_skill(Punk);
    return;
  }
  std::printf("%d skill points.  How many for %s? ", Punk->puskills,
              short_skills[n]);
  // A level costs one point, so 7 points allow at most level 7 and 25 allow 10. The caller's loop
  // keeps this at least 1.
  const int most = Punk->puskills < kMaxLevel ? Punk->puskills : kMaxLevel;
  const int level = checknum(1, most);
  // The new skill goes just past the last one held, with no check for room here; pickup_skills
  // calls refuse_when_full before each choice.
  Punk->SK[Punk->skills] =
      SKILL{static_cast<int16_t>(n), static_cast<int16_t>(level), 0};
  ++Punk->skills;
  Punk->puskills = static_cast<int16_t>(Punk->puskills - level);
}

}  // namespace

void pickup_skills(synthra::CP* Punk) {
  std::fputs("Pickup Skills:\n", stdout);
  // Kept outside the loop so that the menu reopens on the page and name style last shown.
  MenuPlace place = opening_place(kPickupMenu);
  while (Punk->puskills > 0) {
    if (refuse_when_full(Punk)) return;
    const int n = choose_from_pages(kPickupMenu, place, [Punk] {
      std::printf("Choose a pickup skill.  You have %d point(s) left.\n",
                  Punk->puskills);
    });
    sell_skill(Punk, n);
  }
}
