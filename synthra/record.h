// synthra's character record: the one place every step reads and writes.
//
// synthra holds one global record, `Dude`, with static storage and every
// field zero at start.
#pragma once

#include <cstdint>

#include "record_parts.h"

// The values of the `wolf` field: which were-creature, if any.
enum WereKind : int16_t { kNotWere = 0, kLycanthrope = 1, kFullWereWolf = 2 };

namespace synthra {

// synthra's character record.
struct CP {
  int16_t total;            // character points of the statistics purchase
  int16_t stat[kStats];     // statistics, in `statistic` order
  int16_t role;             // index into roles
  int32_t eb;               // money
  int16_t age;              // 16 to 28
  int16_t sib;              // siblings, 0 to 7
  int16_t wage;             // monthly wage
  int16_t skills;           // used entries of SK
  int16_t puskills;         // pickup skill points left
  int16_t vamp;             // non-zero for a vampire
  int16_t VY;               // vampire or were-wolf years
  int16_t feed;             // days between feedings
  int16_t heal;             // points healed per day
  int16_t psy;              // non-zero with psychic powers
  int16_t wolf;             // a WereKind: none, lycanthrope or full were-wolf
  int16_t quirks;           // used entries of QU
  const char* family[4];    // rank, parents, status, childhood
  char psycat[kPsycatRoom]; // psychic category code
  const char* QU[kQuirks];  // quirk texts
  PERSON ME;                // the character's own look and motivations
  YEAR YE[kYears];          // the history, one entry per year from 16
  SIBLING SI[kSiblings];    // siblings
  SKILL SK[kSkillSlots];    // the skill list; entry 0 is the special ability
};

}  // namespace synthra
