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
constexpr int kLastEntry = kFirstAbility;
constexpr int kLastPage = final_page(kLastEntry);
static_assert(kLastPage == 96);

constexpr int kMaxLevel = 10;

// Asks for a skill number and sells that skill, or refuses it.
void choose_skill(synthra::CP* Punk) {
  std::fputs("Skill number :  ", stdout);
  const int n = checknum(0, kLastEntry);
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
  const int most = Punk->puskills < kMaxLevel ? Punk->puskills : kMaxLevel;
  const int level = checknum(1, most);
  Punk->SK[Punk->skills] =
      SKILL{static_cast<int16_t>(n), static_cast<int16_t>(level), 0};
  ++Punk->skills;
  Punk->puskills = static_cast<int16_t>(Punk->puskills - level);
}

}  // namespace

void pickup_skills(synthra::CP* Punk) {
  std::fputs("Pickup Skills:\n", stdout);
  int page = 0;
  const char* const* names = short_skills;
  while (Punk->puskills > 0) {
    if (refuse_when_full(Punk)) return;
    for (int i = page; i < page + kPageLines; ++i) {
      std::printf("%d %s\n", i, names[i]);
    }
    std::printf("Choose a pickup skill.  You have %d point(s) left.\n",
                Punk->puskills);
    std::fputs("Choose, Forward, Backward, Long/Short Skill Names (c/f/b/l/s)",
               stdout);
    const char answer = checkchar("fbcls");
    switch (answer) {
      case 'f':
      case 'b':
        page = turn_page(page, answer, 0, kLastPage);
        break;
      case 'l':
        names = long_skills;
        break;
      case 's':
        names = short_skills;
        break;
      default:
        choose_skill(Punk);
    }
  }
}
