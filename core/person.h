// The person and family-background generators.
#pragma once

#include "dice.h"
#include "record_parts.h"
#include "tables.h"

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
// Any record with the fields family, sib and SI will do.
template <class Record>
void make_family(Record* Punk) {
  Punk->family[0] = roll_entry(fam_rank);
  Punk->family[1] = die_roll(1, 10) >= 7 ? kParentsLiving
                                         : roll_entry(parents_bad);
  Punk->family[2] = die_roll(1, 10) >= 7 ? kFamilyOkay
                                         : roll_entry(fam_tragedy);
  Punk->family[3] = roll_entry(child_envir);
  // A d10 of 8 or more means none; 1 to 7 fill that many slots.
  Punk->sib = static_cast<int16_t>(die_roll(1, 10));
  if (Punk->sib > kSiblings) Punk->sib = 0;
  for (int i = 0; i < Punk->sib; ++i) {
    Punk->SI[i].trait[0] = roll_entry(gender);
    Punk->SI[i].trait[1] = roll_entry(older);
    Punk->SI[i].trait[2] = roll_entry(sib_feel);
  }
}
