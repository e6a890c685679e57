// The skill and quirk tables, which only synthra has.
#pragma once

#include <cstdint>

// Skill names, 35 columns each: a 7-column category tag and the name in 28.
extern const char* const short_skills[159];

// The same skills with a one-line description, 72 columns each. The special
// abilities carry the tag of the statistic they work with, and entries 157
// and 158 stand crosswise to the short table (Regeneration, then Transform).
extern const char* const long_skills[159];

// Vampire and were-wolf quirks, 47 columns each: the description in 45
// columns, then the cost as a sign and one digit.
extern const char* const vquirks[23];
extern const char* const wquirks[10];

// The cost of each quirk, equal to the number in its text's last columns.
extern const int16_t vquirk_cost[23];
extern const int16_t wquirk_cost[10];
