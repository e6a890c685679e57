// The pieces a character record is built from: a skill-list entry, a
// person, a year of the history, a sibling, the capacities of the record's
// lists and the order of its statistics. Each program's own record is made
// of these; the shared generators and sheet blocks read only these pieces.
#pragma once

#include <cstdint>

#include "ages.h"

// One entry of a skill list.
struct SKILL {
  int16_t name;   // index into the skill tables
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
