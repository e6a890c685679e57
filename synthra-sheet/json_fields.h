// The JSON format, described once: the names of its members in one table,
// matched by the shipped schema (a test checks that every name the schema
// knows is here and every name here is in it), and below them every
// object's members in order, each with its kind, its bounds and the value
// of the character it holds. The JSON writer, the JSON reader and the walk
// that points at a value in a message all follow that description.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "ages.h"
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

// --- The members of each object -------------------------------------------
//
// describe_character(v, c) hands the visitor `v` every member of the
// character's object in the order the writer writes them, and the objects
// within it in turn. `C` is Character or const Character, and so on for
// each part, so that the writer walks a character it only reads.
//
// A visitor has one call per kind of member:
//   constant(member, value)          the format's name or version
//   age(member, years)               an age: the first age (kFirstAge) and
//                                    one for each of `years` years
//   integer(member, value, bounds)   a number in bounds
//   text(member, value, text)        one line of text (see Text)
//   choice(member, value, set)       one of the texts of `set` (a text, or an
//                                    enum numbered as the set)
//   nullable(member, present, value) an integer, or null when not `present`
//   object(member, members)          an object: members(v) describes it
//   objects(member, items, most, element)
//                                    an array of at most `most` objects,
//                                    element(v, item, index) each
//   texts(member, items, most, text) an array of texts
//   nature(member, present, members) false, or the object when `present`
//   when(present, members)           the members that members() describes,
//                                    there when `present` (a Described:
//                                    when the skill names are long)

// A member of an object: its name, and whether only synthra's sheet has it.
struct Member {
  constexpr Member(std::string_view name, bool synthra_only = false)
      : name(name), synthra_only(synthra_only) {}
  constexpr Member(field::Name field, bool synthra_only = false)
      : Member(kFieldNames[field], synthra_only) {}
  std::string_view name;
  bool synthra_only;
};

// The integers a member may hold: for most, whatever its type holds
// (whole_range), as the sheet prints any number the record holds; a
// quirk's cost is one signed digit.
struct Bounds {
  long long min, max;
};
template <class Int>
constexpr Bounds whole_range() {
  return {std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()};
}
inline constexpr Bounds kQuirkCosts = {-kQuirkCostLimit, kQuirkCostLimit};

// A text member: its bytes at most, the start it must keep, and any other
// rule it must follow (`fault` says what it expects of a text that breaks
// it, or nothing).
struct Text {
  std::size_t most;
  std::string_view starts = "";
  std::string (*fault)(std::string_view text) = nullptr;
};

// The bytes a text may have where `form` holds it: what a sheet line leaves
// beside the form's fixed text.
inline std::size_t room(const Form& form) {
  return kMaxLineBytes - form.before.size() - form.after.size();
}
// The same for a line written by `put` around an empty text.
template <class Put>
std::size_t room_beside(Put put) {
  std::string line;
  put(line);
  return kMaxLineBytes - (line.size() - 1);  // not its line feed
}

// A skill's description is there when the character's skill names are long.
struct Described {
  SkillNames names;
};

template <class V, class L>
void describe_look(V& v, L& look, bool own) {
  for (int i = 0; i < kLookLines; ++i)
    v.text(kLookFields[i], look[static_cast<std::size_t>(i)],
           Text{room(look_form(i, own))});
}

template <class V, class S>
void describe_skill(V& v, S& skill, SkillNames names) {
  v.choice(field::category, skill.category, kCategories);
  v.text(field::name, skill.name, Text{kLongSkillWidth});
  v.when(Described{names}, [&] {
    v.text(field::description, skill.description, Text{kLongSkillWidth});
  });
  v.integer(field::level, skill.level, whole_range<int16_t>());
}

template <class V, class S>
void describe_sibling(V& v, S& sibling) {
  static const std::size_t feeling_room =
      room_beside([](std::string& line) { put_sibling(line, 0, Sibling{}); });
  v.choice(field::sex, sibling.sex, kSexes);
  v.choice(field::age, sibling.age, kSiblingAges);
  v.text(field::feeling, sibling.feeling, Text{feeling_room});
}

template <class V, class F>
void describe_family(V& v, F& family) {
  // The lines the sheet prints whole, and the start each must keep.
  static constexpr field::Name lines[4] = {field::rank, field::parents,
                                           field::status, field::childhood};
  static constexpr std::string_view starts[4] = {kRankPrefix, "", "",
                                                 kChildhoodPrefix};
  for (std::size_t i = 0; i < 4; ++i)
    v.text(lines[i], family.lines[i], Text{kMaxLineBytes, starts[i]});
  v.objects(field::siblings, family.siblings, static_cast<std::size_t>(kMaxSiblings),
            [](auto& s, auto& sibling, std::size_t) { describe_sibling(s, sibling); });
}

template <class V, class Q>
void describe_quirk(V& v, Q& quirk) {
  v.text(field::text, quirk.text, Text{kMaxLineBytes});
  v.when(quirk.has_cost,
         [&] { v.integer(field::cost, quirk.cost, kQuirkCosts); });
}

template <class V, class Q>
void describe_quirks(V& v, Q& quirks) {
  v.objects(field::quirks, quirks, static_cast<std::size_t>(kMaxQuirks),
            [](auto& q, auto& quirk, std::size_t) { describe_quirk(q, quirk); });
}

template <class V, class C>
void describe_natures(V& v, C& c) {
  v.nature(field::vampire, c.vampire.present, [&](auto& n) {
    n.integer(field::years, c.vampire.years, whole_range<int16_t>());
    n.integer(field::feed_days, c.vampire.feed, whole_range<int16_t>());
    n.integer(field::heal_per_day, c.vampire.heal, whole_range<int16_t>());
    describe_quirks(n, c.vampire.quirks);
  });
  v.nature(field::lycanthrope, c.lycanthrope.present,
           [&](auto& n) { describe_quirks(n, c.lycanthrope.quirks); });
  v.nature(field::were_wolf, c.were_wolf.present, [&](auto& n) {
    describe_quirks(n, c.were_wolf.quirks);
    n.integer(field::years, c.were_wolf.years, whole_range<int16_t>());
    n.integer(field::heal_per_day, c.were_wolf.heal, whole_range<int16_t>());
  });
  v.nature(field::psychic, c.psychic.present, [&](auto& n) {
    n.text(field::psycat, c.psychic.psycat, Text{room(kPsyCat)});
  });
}

template <class V, class P>
void describe_person(V& v, P& person) {
  v.choice(field::sex, person.sex, kSexes);
  v.text(field::role, person.role, Text{room(kTheirRole)});
  describe_look(v, person.look, false);
}

// What a year's heading and its further lines must be beside their bytes.
std::string heading_fault(std::string_view heading);
std::string event_fault(std::string_view line);

template <class V, class Y>
void describe_year(V& v, Y& year, std::size_t index) {
  static const std::size_t heading_room = room_beside(
      [](std::string& line) { put_year_heading(line, kFirstAge, ""); });
  v.age(field::age, index);
  v.text(field::heading, year.heading, Text{heading_room, "", heading_fault});
  v.texts(field::lines, year.lines, static_cast<std::size_t>(kMaxEvents - 1),
          Text{kMaxLineBytes, "", event_fault});
  v.when(year.has_person, [&] {
    v.object(field::person, [&](auto& p) { describe_person(p, year.person); });
  });
}

template <class V, class C>
void describe_character(V& v, C& c) {
  constexpr bool synthra_only = true;
  v.constant(field::format, kFormatName);
  v.constant(field::version, kFormatVersion);
  v.choice(field::program, c.program, kProgramNames);
  v.age(field::age, c.history.size());
  v.object(field::statistics, [&](auto& s) {
    for (int i = 0; i < kStatCount; ++i)
      s.integer(kStatKeys[i], c.stat[static_cast<std::size_t>(i)],
                whole_range<int16_t>());
  });
  v.integer(field::money, c.money, whole_range<int32_t>());
  v.nullable({field::wage, synthra_only}, c.employed, c.wage);
  v.text({field::role, synthra_only}, c.role, Text{room(kRole)});
  v.object({field::look, synthra_only},
           [&](auto& l) { describe_look(l, c.look, true); });
  v.choice({field::skill_names, synthra_only}, c.names, kSkillNameStyles);
  v.objects({field::skills, synthra_only}, c.skills,
            static_cast<std::size_t>(kMaxSkills),
            [&](auto& s, auto& skill, std::size_t) {
              describe_skill(s, skill, c.names);
            });
  v.object(field::family, [&](auto& f) { describe_family(f, c.family); });
  v.object({field::natures, synthra_only},
           [&](auto& n) { describe_natures(n, c); });
  v.objects(field::history, c.history, static_cast<std::size_t>(kMaxYears),
            [](auto& y, auto& year, std::size_t k) { describe_year(y, year, k); });
}

}  // namespace sheet
