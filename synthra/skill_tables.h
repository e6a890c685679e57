// The skill and quirk tables, which only synthra has, and the layout of the
// skill list: every range and entry the steps rely on is named here once.
#pragma once

#include <cstdint>

#include "lines.h"

// The skill tables' entries, by range.
inline constexpr int kSkillCount = 159;
inline constexpr int kLastOrdinary = 108;  // 0 to 108: the ordinary skills
inline constexpr int kFirstPilot = 70;     // Operate Hvy. Mach. and the
inline constexpr int kLastPilot = 77;      // seven pilot skills
inline constexpr int kFirstTech = 85;      // the TECH skills
inline constexpr int kLastTech = 108;
inline constexpr int kPsychicEntry = 109;  // leads to the psychic purchase
inline constexpr int kFirstAbility = 110;  // the special abilities
inline constexpr int kLastAbility = 129;
inline constexpr int kFirstPsychic = 130;  // the psychic powers, to the end
inline constexpr int16_t kTransform = 157; // in the short table; the long
                                           // table holds it at 158

// Skill names, 35 columns each: a 7-column category tag and the name in 28.
extern const char* const short_skills[kSkillCount];

// The same skills with a one-line description, 72 columns each. The special
// abilities carry the tag of the statistic they work with, and entries 157
// and 158 stand crosswise to the short table (Regeneration, then Transform).
extern const char* const long_skills[kSkillCount];

inline constexpr int kVampireQuirks = 23;  // entries of vquirks
inline constexpr int kWolfQuirks = 10;     // entries of wquirks

// Vampire and were-wolf quirks: the description left-justified in the
// sheet's quirk columns, then the cost as a sign and one digit.
extern const char* const vquirks[kVampireQuirks];
extern const char* const wquirks[kWolfQuirks];

// The cost of a quirk, read from the sign and digit that end its text; the
// texts carry the only record of what each quirk costs.
constexpr int quirk_cost(const char* text) {
  int cost = 0;
  return sheet::cost_of(text, cost) ? cost : 0;
}
