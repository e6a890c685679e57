/*
 * Settles whether a character that is not a vampire becomes a werewolf, and writes the result into
 * its record. wolven_punk asks and hands the record to one of two helpers: a lycanthrope gets its
 * whole quirk list at once, while a full were-wolf gets years, an age class and a skill, and
 * chooses its quirks later in wolf_quirks. State passes between the steps only through the record,
 * so order matters: vamp must be settled before wolven_punk runs, and wolf before wolf_quirks,
 * which returns at once for anyone but a full were-wolf.
 */
#include "werewolf.h"

#include <cstdio>

#include "age_classes.h"
#include "dice.h"
#include "prompt.h"
#include "psychic.h"
#include "quirks.h"
#include "skill_tables.h"

namespace {

// A lycanthrope's three notes, its whole quirk list.
constexpr const char* kLycanthropeNotes[3] = {
    "Silver weapons do not cause addition damage.",
    "During full moon:  REF +2, BOD +2, STUN -4, for 10 turns.",
    "During full moon:  -1 pt EMP/day until you have killed.",
};

// The two notes that follow a full were-wolf's chosen quirks.
constexpr const char* kWolfNotes[] = {
    "+2 Awareness bonus when dealing with smell or hearing.",
    "Silver weapons cause 5 times normal damage.",
};
constexpr int kWolfNoteCount = sizeof kWolfNotes / sizeof kWolfNotes[0];

// A full were-wolf chooses at most this many, so its notes still fit.
constexpr int kWolfQuirkRoom = kQuirks - kWolfNoteCount;

// The free psychic skill of every full were-wolf, Transform, at this
// level, and what the level costs.
constexpr int16_t kTransformLevel = 3;
constexpr int kTransformCost = psychic_cost(kTransformLevel);

void add(synthra::CP* Punk, StatIndex stat, int change) {
  Punk->stat[stat] = static_cast<int16_t>(Punk->stat[stat] + change);
}

void become_lycanthrope(synthra::CP* Punk) {
  Punk->wolf = kLycanthrope;
  Punk->psy = 1;
  add(Punk, EMP, -1);
  add(Punk, CL, +1);
  add(Punk, PSY, +1);
  for (int i = 0; i < 3; ++i) Punk->QU[i] = kLycanthropeNotes[i];
  Punk->quirks = 3;
}

void become_wolf(synthra::CP* Punk) {
  Punk->wolf = kFullWereWolf;
  Punk->psy = 1;
  // One is taken off the die so that zero years is possible: the result runs from 0 to
  // kMostWolfYears.
  Punk->VY = static_cast<int16_t>(die_roll(1, kMostWolfYears + 1) - 1);
  gain_age_class(Punk, class_of(kWereWolfClasses, Punk->VY));
  Punk->SK[Punk->skills++] = SKILL{kTransform, kTransformLevel, 1};
  Punk->puskills = static_cast<int16_t>(Punk->puskills - kTransformCost);
}

}  // namespace

void wolven_punk(synthra::CP* Punk) {
  if (Punk->vamp != 0) return;
  std::fputs("Is this character going to be a were-wolf? (y/n)", stdout);
  if (checkchar("yn") == 'n') return;
  std::fputs("Is this character a lycanthrope, or full were-wolf? (l/w)",
             stdout);
  if (checkchar("lw") == 'l') {
    become_lycanthrope(Punk);
  } else {
    become_wolf(Punk);
  }
}

void wolf_quirks(synthra::CP* Punk) {
  if (Punk->wolf != kFullWereWolf) return;
  std::fputs("Werewolf Quirks:\n", stdout);
  QuirkTally tally;
  for (bool done = false; !done;) {
    for (int i = 0; i < kWolfQuirks; ++i) {
      std::printf("%2d = %s\n", i, wquirks[i]);
    }
    std::fputs("At least 2 quirks.  Total cost must be zero.\n", stdout);
    std::printf("Number of quirks = %d, Total cost = %d.\n", tally.count,
                tally.total);
    const int n = checknum(0, kWolfQuirks - 1);
    // A quirk that is not applied stays out of the tally, but the check for the end of the
    // dialogue still follows.
    if (apply_quirk(Punk, n, SkillLines::kPlain)) {
      record_quirk(Punk, tally, wquirks[n]);
    }
    done = choice_ends_dialogue(Punk, tally, 2, kWolfQuirkRoom);
  }
  // The notes continue the numbering of the chosen quirks: after three choices they go to QU[3]
  // and QU[4], and quirks becomes 5.
  for (const char* note : kWolfNotes) Punk->QU[tally.count++] = note;
  Punk->quirks = static_cast<int16_t>(tally.count);
}
