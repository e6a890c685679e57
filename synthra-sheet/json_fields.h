// The names of the JSON format: one table, used by the JSON writer and the
// JSON reader alike, and matched by the shipped schema (a test checks that
// every name the schema knows is here and every name here is in it).
#pragma once

#include <cstddef>
#include <string_view>

#include "character.h"

namespace sheet {

// The format's name and the one version this program writes and reads.
inline constexpr std::string_view kFormatName = "synthra-character";
inline constexpr int kFormatVersion = 1;

namespace field {
enum Name : std::size_t {
  // the character
  format, version, program, age, statistics, money, wage, role,
  look, skill_names, skills, family, natures, history,
  // a skill
  category, name, description, level,
  // the family; a sibling has sex, age and feeling
  rank, parents, status, childhood, siblings, sex, feeling,
  // the natures
  vampire, lycanthrope, were_wolf, psychic, years, feed_days,
  heal_per_day, quirks, text, cost, psycat,
  // a year of the history
  heading, lines, person,
  count
};
}  // namespace field

inline constexpr std::string_view kFieldNames[] = {
    "format", "version", "program", "age", "statistics", "money", "wage",
    "role", "look", "skill_names", "skills", "family", "natures", "history",
    "category", "name", "description", "level",
    "rank", "parents", "status", "childhood", "siblings", "sex", "feeling",
    "vampire", "lycanthrope", "were_wolf", "psychic", "years", "feed_days",
    "heal_per_day", "quirks", "text", "cost", "psycat",
    "heading", "lines", "person",
};
static_assert(std::size(kFieldNames) == field::count);

// The look and motivation fields of a person, in sheet order.
inline constexpr std::string_view kLookFields[kLookLines] = {
    "clothing", "hair", "affectations", "ethnicity", "personality",
    "valued_person", "valued_idea", "feelings_about_people",
    "valued_possession"};

// The statistics' keys, the abbreviations the sheet prints, in its order.
inline constexpr std::string_view kStatKeys[kStatCount] = {
    "INT", "REF", "CL", "TECH", "LK", "ATT", "MA", "EMP", "BOD",
    "PSY", "REP", "RUN", "LEAP", "HUM", "BTM", "LIFT", "SAVE"};

// The values of "program" and "skill_names".
inline constexpr std::string_view kProgramNames[] = {"synthra", "fateline"};
inline constexpr std::string_view kSkillNameStyles[] = {"short", "long"};

namespace fields_check {

constexpr bool is_snake(std::string_view name) {
  if (name.empty() || name.front() == '_' || name.back() == '_') return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || c == '_')) return false;
  return true;
}

constexpr bool is_upper(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (c < 'A' || c > 'Z') return false;
  return true;
}

template <std::size_t N>
constexpr bool distinct(const std::string_view (&names)[N]) {
  for (std::size_t a = 0; a < N; ++a)
    for (std::size_t b = a + 1; b < N; ++b)
      if (names[a] == names[b]) return false;
  return true;
}

template <std::size_t N, bool (*rule)(std::string_view)>
constexpr bool all(const std::string_view (&names)[N]) {
  for (std::string_view name : names)
    if (!rule(name)) return false;
  return true;
}

// A person object holds "sex", "role" and the look fields side by side.
constexpr bool look_apart_from_fields() {
  for (std::string_view look : kLookFields)
    for (std::string_view field : kFieldNames)
      if (look == field) return false;
  return true;
}

}  // namespace fields_check

static_assert(fields_check::distinct(kFieldNames));
static_assert(fields_check::distinct(kLookFields));
static_assert(fields_check::distinct(kStatKeys));
static_assert(fields_check::all<field::count, fields_check::is_snake>(kFieldNames));
static_assert(fields_check::all<kLookLines, fields_check::is_snake>(kLookFields));
static_assert(fields_check::all<kStatCount, fields_check::is_upper>(kStatKeys));
static_assert(fields_check::look_apart_from_fields());
static_assert(kFieldNames[field::were_wolf] == "were_wolf" &&
              kFieldNames[field::person] == "person");

}  // namespace sheet
