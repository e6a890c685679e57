// Psychic powers: PSY, the psychic categories and the psychic skill
// purchase.
#pragma once

#include <cstdint>

#include "record.h"
#include "skill_tables.h"

// Asks whether the character is psychic, sets PSY and the category code.
void psyber_punk(synthra::CP* Punk);

// Sells one psychic skill drawn from the character's categories.
void psy_skill(synthra::CP* Punk);

// One psychic category: its letter in the category code and its block of
// psychic skills in the skill tables.
struct PsyCategory {
  char letter;
  int16_t first;  // the first skill of the block
  int16_t count;  // how many skills the block holds
};

inline constexpr PsyCategory kPsyCategories[4] = {{'a', kFirstPsychic, 12},
                                                 {'b', kFirstPsychic + 12, 3},
                                                 {'c', kFirstPsychic + 15, 9},
                                                 {'d', kFirstPsychic + 24, 5}};
static_assert(kPsyCategories[0].first == kFirstPsychic &&
              kPsyCategories[1].first ==
                      kPsyCategories[0].first + kPsyCategories[0].count &&
                  kPsyCategories[2].first ==
                      kPsyCategories[1].first + kPsyCategories[1].count &&
                  kPsyCategories[3].first ==
                      kPsyCategories[2].first + kPsyCategories[2].count &&
                  kPsyCategories[3].first + kPsyCategories[3].count ==
                      kSkillCount,
              "the four blocks run without a gap to the last skill");

// The code of a character with every category.
inline constexpr char kAllCategories[] = "aaabbbcccddd";
static_assert(sizeof kAllCategories <= kPsycatRoom);

// The category a new psychic's roll of a d10 gives: 1 to 3 a, 4 b, 5 to 8
// c, 9 and 10 d.
char gained_category(int roll);

// The category a purchase's roll of a d10 draws from: 1 to 4 a, 5 b, 6 to
// 9 c, 10 d.
char offered_category(int roll);

// The block of psychic skills of category `letter` (a to d).
const PsyCategory& category_of(char letter);

// What a psychic skill of `level` costs in pickup points: the square of
// the level.
constexpr int psychic_cost(int level) { return level * level; }

// The level from 1 to 10 that `points` buy; 0 when no level costs exactly
// that much.
int level_for_points(int points);
