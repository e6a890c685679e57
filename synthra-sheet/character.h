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

#include "record_parts.h"

namespace sheet {

enum class Program { synthra, fateline };

// Which skill texts the sheet was written with.
enum class SkillNames { short_names, long_names };

// What a sheet can hold is what the programs' record holds.
inline constexpr int kStatCount = kStats;        // statistics lines, INT to SAVE
inline constexpr int kLookLines = 9;             // look and motivation lines
inline constexpr int kMaxSkills = kSkillSlots;   // the skill list's capacity
inline constexpr int kMaxQuirks = kQuirks;       // the quirk list's capacity
inline constexpr int kMaxSiblings = kSiblings;
inline constexpr int kMaxYears = kYears;         // ages 16 to 27
inline constexpr int kMaxEvents =                // event lines of one year
    static_cast<int>(std::extent_v<decltype(YEAR::event)>);
inline constexpr int kFirstAge = 16;             // the age of the first year
static_assert(kLookLines == std::extent_v<decltype(PERSON::style)> + 1 +
                                std::extent_v<decltype(PERSON::mot)>,
              "a look line for each of a person's traits");

// The nine look and motivation texts of a person, in sheet order.
using Look = std::array<std::string, kLookLines>;

// One skill line. `description` is empty for short names; for long names it
// is the text after " - ", as printed, without the padding to 72 columns.
struct Skill {
  std::string category;  // the tag without its parentheses: "REF", "SPEC"
  std::string name;
  std::string description;
  int16_t level = 0;

  bool operator==(const Skill&) const = default;
};

// One quirk line: a description and a cost (+3, -4) in fixed columns, or a
// note that does not have that form (the were-wolf's two notes).
struct Quirk {
  std::string text;
  bool has_cost = false;
  int cost = 0;  // -9 to 9

  bool operator==(const Quirk&) const = default;
};

struct Sibling {
  std::string sex;      // "Male" or "Female"
  std::string age;      // "Older", "Younger" or "Twin"
  std::string feeling;  // towards the character

  bool operator==(const Sibling&) const = default;
};

struct Family {
  std::array<std::string, 4> lines;  // rank, parents, status, childhood
  std::vector<Sibling> siblings;     // none: "You are an only child"

  bool operator==(const Family&) const = default;
};

struct Vampire {
  bool present = false;
  int16_t years = 0;
  int16_t feed = 0;  // days between feedings
  int16_t heal = 0;  // points healed per day
  std::vector<Quirk> quirks;

  bool operator==(const Vampire&) const = default;
};

struct Lycanthrope {
  bool present = false;
  std::vector<Quirk> quirks;

  bool operator==(const Lycanthrope&) const = default;
};

struct WereWolf {
  bool present = false;
  std::vector<Quirk> quirks;
  int16_t years = 0;
  int16_t heal = 0;

  bool operator==(const WereWolf&) const = default;
};

struct Psychic {
  bool present = false;
  std::string psycat;

  bool operator==(const Psychic&) const = default;
};

// The person met in a year of the history.
struct Person {
  std::string sex;
  std::string role;
  Look look;

  bool operator==(const Person&) const = default;
};

// One year of the history: its heading (the first event line), the further
// event lines, and the person met when the year brings one.
struct Year {
  std::string heading;
  std::vector<std::string> lines;
  bool has_person = false;
  Person person;

  bool operator==(const Year&) const = default;
};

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
