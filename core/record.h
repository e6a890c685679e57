// The character record: the one place every step reads and writes.
//
// Both programs hold one global record, `Dude`, with static storage and every
// field zero at start. synthra's record is the full one; fateline's is the
// same field list without the skill list, the supernatural fields and `ME`.
#pragma once

#include <cstdint>

#include "ages.h"

// One entry of the character's skill list.
struct SKILL {
  int16_t name;   // index into short_skills / long_skills, 0 to 158
  int16_t level;  // skill level
  int16_t psy;    // 1 for a psychic power, whose level quirks never change
};

// The look and motivations of one person, as indices 0 to 9 into the
// person tables.
struct PERSON {
  int16_t style[3];  // clothes, hairstyle, affectations
  int16_t race;      // ethnicity
  int16_t mot[5];    // per_trait, val_person, val_idea, feel_people, val_thing
};

// One year of the life history.
struct YEAR {
  int16_t num;            // event lines used, 1 to 5
  int16_t pflag;          // 1 when the year brings a person, described by P
  const char* event[5];   // the event lines, in print order
  PERSON P;               // the person met, valid when pflag is 1
};

// One brother or sister: sex, older/younger/twin, feeling towards the
// character.
struct SIBLING {
  const char* trait[3];
};

inline constexpr int kStats = 17;       // entries of `stat`
inline constexpr int kPrimaryStats = 9; // INT to BOD
inline constexpr int kYears = kLastAge - kFirstAge;  // history slots
inline constexpr int kSiblings = 7;
inline constexpr int kQuirks = 25;      // capacity of QU
inline constexpr int kSkillSlots = 120; // capacity of SK
inline constexpr int kPsycatRoom = 13;  // 12 letters and the NUL

// Indices of `stat`, in the order of the `statistic` table.
enum StatIndex {
  INT = 0, REF, CL, TECH, LK, ATT, MA, EMP, BOD,
  PSY, REP, RUN, LEAP, HUM, BTM, LIFT, SAVE
};

// The values of synthra's `wolf` field: which were-creature, if any.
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

namespace fateline {

// fateline's character record: synthra's without skills, supernatural
// fields and ME.
struct CP {
  int16_t total;
  int16_t stat[kStats];
  int16_t role;
  int32_t eb;
  int16_t age;
  int16_t sib;
  int16_t wage;
  const char* family[4];
  char psycat[kPsycatRoom];
  const char* QU[kQuirks];
  YEAR YE[kYears];
  SIBLING SI[kSiblings];
};

}  // namespace fateline
