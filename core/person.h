// The person and family-background generators.
#pragma once

#include "record.h"
#include "tables.h"
#include "dice.h"

// Gives a person a random look and motivations: nine d10 rolls, in field
// order.
void make_person(PERSON* Person);

// The text of the parents line when they are both alive.
inline constexpr const char* kParentsLiving = "Both parents are living";
// The text of the family-status line when nothing befell the family.
inline constexpr const char* kFamilyOkay =
    "Family status is okay even if parents are missing or dead";

// Gives the character a family background: rank, parents, family status,
// childhood and up to seven siblings, rolled in that order.
template <class Record>
void make_family(Record* Punk) {
  Punk->family[0] = fam_rank[die_roll(1, 10) - 1];
  Punk->family[1] = die_roll(1, 10) >= 7 ? kParentsLiving
                                         : parents_bad[die_roll(1, 10) - 1];
  Punk->family[2] = die_roll(1, 10) >= 7 ? kFamilyOkay
                                         : fam_tragedy[die_roll(1, 10) - 1];
  Punk->family[3] = child_envir[die_roll(1, 10) - 1];
  Punk->sib = static_cast<int16_t>(die_roll(1, 10));
  if (Punk->sib >= 8) Punk->sib = 0;
  for (int i = 0; i < Punk->sib; ++i) {
    Punk->SI[i].trait[0] = gender[die_roll(1, 4) - 1];
    Punk->SI[i].trait[1] = older[die_roll(1, 10) - 1];
    Punk->SI[i].trait[2] = sib_feel[die_roll(1, 5) - 1];
  }
}
