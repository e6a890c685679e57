// The career package of every role: base wage, special ability and career
// skills.
#pragma once

#include <cstdint>

#include "tables.h"

inline constexpr int kPackageSkills = 10; // the special ability and nine skills
inline constexpr int16_t kOpen = -1;      // a slot the player fills in later

// The two roles whose packages fix seven entries and let the player choose
// the last three.
inline constexpr int kTechie = 29;
inline constexpr int kJockey = 32;
inline constexpr int kFixedSkills = 7;

// One role's career package.
struct Career {
  int16_t wage;                   // base monthly wage
  int16_t skill[kPackageSkills];  // special ability, then the career skills,
                                  // in the order they are stored in SK
};

// The package of every role, in the order of `roles`; a Techie's and a
// Jockey's last three entries are kOpen.
extern const Career careers[kRoleCount];
