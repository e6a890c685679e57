// A character as its sheet shows it: every value that synthra's or
// fateline's sheet prints, texts exactly as printed, numbers as numbers.
//
// This is what synthra-sheet reads from a text sheet or from JSON and what
// it writes as text, JSON or HTML. It holds nothing that the sheet does not
// show (the skills' psychic flags, the table indices), so it is not the
// generators' CP record.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "blocks.h"
#include "record_parts.h"

namespace sheet {

enum class Program { synthra, fateline };

// What a sheet can hold is what the programs' record holds.
inline constexpr int kStatCount = kStats;        // statistics lines, INT to SAVE
inline constexpr int kMaxSkills = kSkillSlots;   // the skill list's capacity
inline constexpr int kMaxQuirks = kQuirks;       // the quirk list's capacity
inline constexpr int kMaxSiblings = kSiblings;
inline constexpr int kMaxYears = kYears;         // the years before the last age
inline constexpr int kMaxEvents =                // event lines of one year
    static_cast<int>(std::extent_v<decltype(YEAR::event)>);
static_assert(kLookLines == std::extent_v<decltype(PERSON::style)> + 1 +
                                std::extent_v<decltype(PERSON::mot)>,
              "a look line for each of a person's traits");

struct Character {
  Program program = Program::synthra;
  std::array<int16_t, kStatCount> stat{};
  int32_t money = 0;
  // synthra's sheet only:
  bool employed = false;
  int16_t wage = 0;
  std::string role;
  Look look;
  SkillNames names = SkillNames::short_names;
  std::vector<Skill> skills;
  Vampire vampire;
  Lycanthrope lycanthrope;
  WereWolf were_wolf;
  Psychic psychic;
  // both sheets:
  Family family;
  std::vector<Year> history;  // history[k] is the year of age 16 + k

  bool operator==(const Character&) const = default;
};

}  // namespace sheet
