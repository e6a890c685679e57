/*
 * Applies, records and ends the quirk choices of a dialogue. An entry number goes to apply_quirk,
 * which changes a statistic or a skill for entries 0 to 3 and reports whether the choice counts.
 * record_quirk stores the text and adds its cost, and choice_ends_dialogue prints the list and
 * decides whether to go on. QuirkTally carries count and cost between the calls; the quirks field
 * of the record is not set here.
 */
#include "quirks.h"

#include <cstdio>

#include "prompt.h"
#include "skill_tables.h"
#include "stats.h"

namespace {

// The ten statistics INT to PSY that quirks may change.
constexpr int kQuirkStats = PSY + 1;

void list_skills(const synthra::CP* Punk, SkillLines style) {
  for (int i = 0; i < Punk->skills; ++i) {
    const char* name = short_skills[Punk->SK[i].name];
    const int level = Punk->SK[i].level;
    if (style == SkillLines::kColumns) {
      std::printf("%d %-s %3d\n", i, name, level);
    } else {
      std::printf("%d %s %d\n", i, name, level);
    }
  }
}

// Asks which statistic to move by `step` and moves it unless it stands at
// `limit`.
bool change_stat(synthra::CP* Punk, int step, int limit) {
  list_stats(Punk, kQuirkStats);
  std::fputs(step > 0 ? "Which stat to increase by 1 : "
                      : "Which stat to decrease by 1 : ",
             stdout);
  int16_t& value = Punk->stat[checknum(0, kQuirkStats - 1)];
  if (value == limit) return false;
  value = static_cast<int16_t>(value + step);
  return true;
}

// Asks which skill to move by `step` and moves it unless it is a psychic
// skill or already at its bound.
bool change_skill(synthra::CP* Punk, int step, SkillLines style) {
  list_skills(Punk, style);
  std::fputs(step > 0 ? "Which skill to increase by 1 : "
                      : "Which skill to decrease by 1 : ",
             stdout);
  SKILL& skill = Punk->SK[checknum(0, Punk->skills - 1)];
  if (skill.psy != 0) return false;
  // Raising stops from 10 upward, lowering only at exactly 1: a skill at 9 goes to 10, and the
  // next raise is refused.
  if (step > 0 ? skill.level >= 10 : skill.level == 1) return false;
  skill.level = static_cast<int16_t>(skill.level + step);
  return true;
}

}  // namespace

bool apply_quirk(synthra::CP* Punk, int n, SkillLines style) {
  switch (n) {
    case 0:
      return change_stat(Punk, +1, 10);
    case 1:
      return change_stat(Punk, -1, 1);
    case 2:
      return change_skill(Punk, +1, style);
    case 3:
      return change_skill(Punk, -1, style);
    default:
      return true;
  }
}

void record_quirk(synthra::CP* Punk, QuirkTally& tally, const char* text) {
  // The old count is the free slot, so the store comes before the increment. QU keeps the pointer,
  // so the text must outlive the record.
  Punk->QU[tally.count] = text;
  ++tally.count;
  tally.total += quirk_cost(text);
}

bool choice_ends_dialogue(const synthra::CP* Punk, const QuirkTally& tally,
                          int minimum, int room) {
  for (int i = 0; i < tally.count; ++i) std::printf("%s\n", Punk->QU[i]);
  // Tested before the balance, so a full list ends the dialogue whatever the total; record_quirk
  // has no bounds check of its own.
  if (tally.count >= room) {
    std::fputs("Your quirk list is full: no further quirk can be recorded.\n",
               stdout);
    return true;
  }
  if (tally.count < minimum || tally.total != 0) return false;
  std::fputs("You may stop collecting quirks if you wish.  (y/n)", stdout);
  return checkchar("yn") == 'y';
}
