#include "json_reader.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "json_fields.h"
#include "json_pull.h"
#include "line_reader.h"
#include "shown_text.h"
#include "lines.h"
#include "text_sheet.h"

namespace sheet {

namespace {

using Kind = JsonPull::Kind;
using Number = JsonPull::Number;

constexpr std::string_view F(field::Name name) { return kFieldNames[name]; }

std::string at(const std::string& where, std::string_view member) {
  return where + "/" + std::string(member);
}
std::string at(const std::string& where, std::size_t index) {
  return where + "/" + std::to_string(index);
}

// The bytes of a member name kept: more than the longest name the format
// has, so that a longer one is known to be unknown.
constexpr std::size_t kNameBytes = 41;

// The names seen in an object.
struct Seen {
  std::vector<std::string_view> names;
  bool has(std::string_view name) const {
    return std::find(names.begin(), names.end(), name) != names.end();
  }
};

// Reads values off the stream against the format, each at its JSON
// pointer, keeping the first fault.
class Reader {
 public:
  Reader(JsonPull& in, std::string name) : in_(in), name_(std::move(name)) {}

  JsonPull& in() { return in_; }

  bool fail(const std::string& where, const std::string& what) {
    if (error_.empty())
      error_ = name_ + ": at " + (where.empty() ? "/" : where) + ": " + what;
    return false;
  }
  // The first fault: a syntax error first, as it comes before any value.
  std::string error() const {
    return in_.failed() ? name_ + in_.error() : error_;
  }

  // An object whose members are among `known`, each at most once, each
  // read by `read(index in known, where)` as it comes; `seen` tells which
  // were there.
  template <class Read>
  bool object(const std::string& where, std::span<const std::string_view> known,
              Seen& seen, Read read) {
    if (in_.peek() != Kind::object) return fail(where, "expected an object");
    in_.begin_object();
    std::string name;
    while (in_.next_member(name, kNameBytes)) {
      const auto it = std::find(known.begin(), known.end(), name);
      if (it == known.end())
        return fail(where, "unexpected member " +
                               quoted(name.substr(0, kNameBytes - 1)));
      if (seen.has(*it))
        return fail(at(where, name), "a member given twice");
      seen.names.push_back(*it);
      if (!read(static_cast<std::size_t>(it - known.begin()), at(where, name)))
        return false;
    }
    return !in_.failed();
  }

  // Fails at `where` for the first of `names` not seen.
  bool require(const std::string& where, const Seen& seen,
               std::span<const std::string_view> names) {
    for (std::string_view name : names)
      if (!seen.has(name))
        return fail(where, "expected a member \"" + std::string(name) + "\"");
    return true;
  }

  // An array of at most `most` entries, each read by `read(index, where)`.
  template <class Read>
  bool array(const std::string& where, std::size_t most, Read read) {
    if (in_.peek() != Kind::array) return fail(where, "expected an array");
    in_.begin_array();
    std::size_t count = 0;
    while (in_.next_entry()) {
      if (count == most)
        return fail(where,
                    "expected at most " + std::to_string(most) + " entries");
      if (!read(count, at(where, count))) return false;
      ++count;
    }
    return !in_.failed();
  }

  // A number, kept as it was read for a check to come.
  bool number(const std::string& where, Number& number,
              const std::string& expected) {
    if (in_.peek() != Kind::number || !in_.number(number))
      return fail(where, "expected " + expected);
    return true;
  }

  // The number read is an integer in [min, max].
  template <class Int>
  bool integer_in(const std::string& where, const Number& number, Int& out,
                  long long min, long long max) {
    if (number.is == Number::Is::fraction)
      return fail(where, "expected " + range_text(min, max));
    if (number.is == Number::Is::out_of_range || number.value < min ||
        number.value > max)
      return fail(where,
                  "the number is out of range: expected " + range_text(min, max));
    out = static_cast<Int>(number.value);
    return true;
  }

  template <class Int>
  bool integer(const std::string& where, Int& out,
               long long min = std::numeric_limits<Int>::min(),
               long long max = std::numeric_limits<Int>::max()) {
    Number number;
    if (in_.peek() != Kind::number || !in_.number(number))
      return fail(where, "expected " + range_text(min, max));
    return integer_in(where, number, out, min, max);
  }

  static std::string range_text(long long min, long long max) {
    return "an integer from " + std::to_string(min) + " to " +
           std::to_string(max);
  }

  // A text of one line of at most `most` bytes: no line feed or other
  // control character, and no space or tab at its end, which a sheet line
  // does not keep.
  bool text(const std::string& where, std::size_t most, std::string& out) {
    bool longer = false;
    if (in_.peek() != Kind::string || !in_.text(out, most, longer))
      return fail(where, "expected a string");
    if (longer)
      return fail(where, "expected a text of at most " + std::to_string(most) +
                             " bytes");
    if (!text_fault(out).empty())
      return fail(where, "expected one line of text without control "
                         "characters");
    if (!out.empty() && (out.back() == ' ' || out.back() == '\t'))
      return fail(where, "expected a text that does not end in a space or tab");
    return true;
  }

  // One of the texts of `set`; `expected` says so when it is not.
  template <std::size_t N>
  bool choice(const std::string& where, const std::string_view (&set)[N],
              std::size_t& index, std::string expected = "") {
    if (expected.empty())
      for (std::size_t i = 0; i < N; ++i)
        expected += (i == 0 ? "\"" : i + 1 == N ? " or \"" : ", \"") +
                    std::string(set[i]) + "\"";
    std::string value;
    bool longer = false;
    if (in_.peek() == Kind::string && in_.text(value, kNameBytes, longer))
      for (std::size_t i = 0; i < N && !longer; ++i)
        if (value == set[i]) {
          index = i;
          return true;
        }
    return fail(where, "expected " + expected);
  }

 private:
  JsonPull& in_;
  std::string name_;
  std::string error_;
};

// Whether a text ends in the padding of a fixed column.
bool padded(std::string_view text) {
  return !text.empty() && text.back() == ' ';
}

bool read_look(Reader& r, const std::string& where, Look& look, bool own) {
  Seen seen;
  return r.object(where, kLookFields, seen,
                  [&](std::size_t i, const std::string& w) {
                    return r.text(w, room(look_form(static_cast<int>(i), own)),
                                  look[i]);
                  }) &&
         r.require(where, seen, kLookFields);
}

bool read_quirks(Reader& r, const std::string& where,
                 std::vector<Quirk>& quirks) {
  static constexpr std::string_view members[] = {F(field::text), F(field::cost)};
  return r.array(where, kMaxQuirks, [&](std::size_t, const std::string& w) {
    Quirk quirk;
    Seen seen;
    if (!r.object(w, members, seen,
                  [&](std::size_t i, const std::string& wm) {
                    return i == 0 ? r.text(wm, kMaxLineBytes, quirk.text)
                                  : r.integer(wm, quirk.cost, -9, 9);
                  }) ||
        !r.require(w, seen, std::span(members).first(1)))
      return false;
    quirk.has_cost = seen.has(F(field::cost));
    if (quirk.has_cost && (quirk.text.size() + 1 > kQuirkWidth ||
                           quirk.text.empty() || padded(quirk.text)))
      return r.fail(at(w, F(field::text)),
                    "expected a description of 1 to " +
                        std::to_string(kQuirkWidth - 1) +
                        " bytes that does not end in a space");
    quirks.push_back(std::move(quirk));
    return true;
  });
}

// A nature: false, or an object of the members `members`, each read by
// `read(index, where)`.
template <class Read>
bool nature(Reader& r, const std::string& where,
            std::span<const std::string_view> members, bool& present,
            Read read) {
  if (r.in().peek() == Kind::boolean) {
    bool truth = true;
    if (!r.in().boolean(truth)) return false;
    present = false;
    return !truth || r.fail(where, "expected false or an object");
  }
  if (r.in().peek() != Kind::object)
    return r.fail(where, "expected false or an object");
  present = true;
  Seen seen;
  return r.object(where, members, seen, read) &&
         r.require(where, seen, members);
}

bool read_natures(Reader& r, const std::string& where, Character& c) {
  static constexpr std::string_view members[] = {
      F(field::vampire), F(field::lycanthrope), F(field::were_wolf),
      F(field::psychic)};
  static constexpr std::string_view vampire[] = {
      F(field::years), F(field::feed_days), F(field::heal_per_day),
      F(field::quirks)};
  static constexpr std::string_view lycanthrope[] = {F(field::quirks)};
  static constexpr std::string_view were_wolf[] = {
      F(field::quirks), F(field::years), F(field::heal_per_day)};
  static constexpr std::string_view psychic[] = {F(field::psycat)};
  Seen seen;
  return r.object(where, members, seen, [&](std::size_t i,
                                            const std::string& w) {
    switch (i) {
      case 0:
        return nature(r, w, vampire, c.vampire.present,
                      [&](std::size_t m, const std::string& wm) {
                        switch (m) {
                          case 0: return r.integer(wm, c.vampire.years);
                          case 1: return r.integer(wm, c.vampire.feed);
                          case 2: return r.integer(wm, c.vampire.heal);
                        }
                        return read_quirks(r, wm, c.vampire.quirks);
                      });
      case 1:
        return nature(r, w, lycanthrope, c.lycanthrope.present,
                      [&](std::size_t, const std::string& wm) {
                        return read_quirks(r, wm, c.lycanthrope.quirks);
                      });
      case 2:
        return nature(r, w, were_wolf, c.were_wolf.present,
                      [&](std::size_t m, const std::string& wm) {
                        switch (m) {
                          case 1: return r.integer(wm, c.were_wolf.years);
                          case 2: return r.integer(wm, c.were_wolf.heal);
                        }
                        return read_quirks(r, wm, c.were_wolf.quirks);
                      });
    }
    return nature(r, w, psychic, c.psychic.present,
                  [&](std::size_t, const std::string& wm) {
                    return r.text(wm, room(kPsyCat), c.psychic.psycat);
                  });
  }) && r.require(where, seen, members);
}

// A skill's texts fill its fixed columns and end without spaces, so the
// sheet's padding reads back as nothing more.
bool fits_column(Reader& r, const std::string& where, const Skill& skill,
                 bool long_names) {
  if (!long_names) {
    if (skill.name.size() > kShortSkillWidth - kTagWidth || padded(skill.name))
      return r.fail(at(where, F(field::name)),
                    "expected a name of at most " +
                        std::to_string(kShortSkillWidth - kTagWidth) +
                        " bytes that does not end in a space");
    return true;
  }
  if (skill.name.find(kDescriptionDash) != std::string::npos)
    return r.fail(at(where, F(field::name)),
                  "expected a name without \" - \", which stands between a "
                  "long name and its description");
  if (kTagWidth + skill.name.size() + kDescriptionDash.size() +
              skill.description.size() >
          kLongSkillWidth ||
      padded(skill.description))
    return r.fail(at(where, F(field::description)),
                  "expected the name and description within " +
                      std::to_string(kLongSkillWidth - kTagWidth -
                                     kDescriptionDash.size()) +
                      " bytes, not ending in a space");
  return true;
}

// The skills as they come; whether each has a description is checked once
// the character's skill names are known.
bool read_skills(Reader& r, const std::string& where,
                 std::vector<Skill>& skills, std::vector<bool>& described) {
  static constexpr std::string_view members[] = {
      F(field::category), F(field::name), F(field::description),
      F(field::level)};
  static constexpr std::string_view required[] = {
      F(field::category), F(field::name), F(field::level)};
  return r.array(where, kMaxSkills, [&](std::size_t, const std::string& w) {
    Skill skill;
    Seen seen;
    std::size_t category = 0;
    if (!r.object(w, members, seen, [&](std::size_t i, const std::string& wm) {
          switch (i) {
            case 0:
              if (!r.choice(wm, kCategories, category)) return false;
              skill.category = kCategories[category];
              return true;
            case 1: return r.text(wm, kLongSkillWidth, skill.name);
            case 2: return r.text(wm, kLongSkillWidth, skill.description);
          }
          return r.integer(wm, skill.level);
        }) ||
        !r.require(w, seen, required))
      return false;
    described.push_back(seen.has(F(field::description)));
    skills.push_back(std::move(skill));
    return true;
  });
}

bool read_family(Reader& r, const std::string& where, Family& family) {
  static constexpr std::string_view members[] = {
      F(field::rank), F(field::parents), F(field::status),
      F(field::childhood), F(field::siblings)};
  static constexpr std::string_view sibling_members[] = {
      F(field::sex), F(field::age), F(field::feeling)};
  static const std::size_t feeling_room = room_beside(
      [](std::string& line) { put_sibling(line, 0, Sibling{}); });
  // The lines the sheet prints whole, and the start each must keep.
  static constexpr std::string_view starts[4] = {kRankPrefix, "", "",
                                                 kChildhoodPrefix};
  Seen seen;
  return r.object(where, members, seen, [&](std::size_t i,
                                            const std::string& w) {
    if (i < 4) {
      if (!r.text(w, kMaxLineBytes, family.lines[i])) return false;
      if (family.lines[i].rfind(starts[i], 0) != 0)
        return r.fail(w, "expected a line that begins \"" +
                             std::string(starts[i]) + "\"");
      return true;
    }
    return r.array(w, kMaxSiblings, [&](std::size_t, const std::string& ws) {
      Sibling sibling;
      Seen seen_sibling;
      std::size_t sex = 0, age = 0;
      if (!r.object(ws, sibling_members, seen_sibling,
                    [&](std::size_t m, const std::string& wm) {
                      switch (m) {
                        case 0: return r.choice(wm, kSexes, sex);
                        case 1: return r.choice(wm, kSiblingAges, age);
                      }
                      return r.text(wm, feeling_room, sibling.feeling);
                    }) ||
          !r.require(ws, seen_sibling, sibling_members))
        return false;
      sibling.sex = kSexes[sex];
      sibling.age = kSiblingAges[age];
      family.siblings.push_back(std::move(sibling));
      return true;
    });
  }) && r.require(where, seen, members);
}

bool read_person(Reader& r, const std::string& where, Person& person) {
  static const std::vector<std::string_view> members = [] {
    std::vector<std::string_view> names = {F(field::sex), F(field::role)};
    names.insert(names.end(), std::begin(kLookFields), std::end(kLookFields));
    return names;
  }();
  Seen seen;
  std::size_t sex = 0;
  if (!r.object(where, members, seen, [&](std::size_t i, const std::string& w) {
        if (i == 0) return r.choice(w, kSexes, sex);
        if (i == 1) return r.text(w, room(kTheirRole), person.role);
        return r.text(w, room(look_form(static_cast<int>(i - 2), false)),
                      person.look[i - 2]);
      }) ||
      !r.require(where, seen, members))
    return false;
  person.sex = kSexes[sex];
  return true;
}

// An event line of a year: not empty, which would end the year, and not
// the first line of the person met.
bool event_line(Reader& r, const std::string& where, const std::string& line) {
  std::string unused;
  if (line.empty()) return r.fail(where, "expected a line that is not empty");
  if (match(kSex, line, unused))
    return r.fail(where, "expected a line that does not begin " +
                             describe(Form{kSex.before}) +
                             ", as the person met does");
  return true;
}

bool read_history(Reader& r, const std::string& where,
                  std::vector<Year>& history) {
  static constexpr std::string_view members[] = {
      F(field::age), F(field::heading), F(field::lines), F(field::person)};
  static const std::size_t heading_room = room_beside(
      [](std::string& line) { put_year_heading(line, kFirstAge, ""); });
  return r.array(where, kMaxYears, [&](std::size_t k, const std::string& w) {
    Year year;
    Seen seen;
    int age = 0;
    const long long expected = kFirstAge + static_cast<long long>(k);
    if (!r.object(w, members, seen, [&](std::size_t i, const std::string& wm) {
          switch (i) {
            case 0: return r.integer(wm, age, expected, expected);
            case 1:
              return r.text(wm, heading_room, year.heading) &&
                     (!year.heading.empty() ||
                      r.fail(wm, "expected a heading that is not empty"));
            case 2:
              return r.array(wm, kMaxEvents - 1,
                             [&](std::size_t, const std::string& wl) {
                               std::string line;
                               if (!r.text(wl, kMaxLineBytes, line) ||
                                   !event_line(r, wl, line))
                                 return false;
                               year.lines.push_back(std::move(line));
                               return true;
                             });
          }
          year.has_person = true;
          return read_person(r, wm, year.person);
        }) ||
        !r.require(w, seen, std::span(members).first(3)))
      return false;
    history.push_back(std::move(year));
    return true;
  });
}

bool read_statistics(Reader& r, const std::string& where, Character& c) {
  Seen seen;
  return r.object(where, kStatKeys, seen,
                  [&](std::size_t i, const std::string& w) {
                    return r.integer(w, c.stat[i]);
                  }) &&
         r.require(where, seen, kStatKeys);
}

// --- Reading back ------------------------------------------------------------

// The JSON pointer of the first value in which `back` differs from `c`, in
// the order of the sheet; empty when none does.
std::string first_difference(const Character& c, const Character& back) {
  for (int i = 0; i < kStatCount; ++i)
    if (c.stat[static_cast<std::size_t>(i)] != back.stat[static_cast<std::size_t>(i)])
      return at(at("", F(field::statistics)), kStatKeys[i]);
  if (c.money != back.money) return at("", F(field::money));
  if (c.employed != back.employed || c.wage != back.wage)
    return at("", F(field::wage));
  if (c.role != back.role) return at("", F(field::role));
  for (int i = 0; i < kLookLines; ++i)
    if (c.look[static_cast<std::size_t>(i)] != back.look[static_cast<std::size_t>(i)])
      return at(at("", F(field::look)), kLookFields[i]);
  const std::string skills = at("", F(field::skills));
  for (std::size_t i = 0; i < c.skills.size(); ++i) {
    if (i >= back.skills.size()) return at(skills, i);
    const Skill& a = c.skills[i];
    const Skill& b = back.skills[i];
    if (a.category != b.category) return at(at(skills, i), F(field::category));
    if (a.name != b.name) return at(at(skills, i), F(field::name));
    if (a.description != b.description)
      return at(at(skills, i), F(field::description));
    if (a.level != b.level) return at(at(skills, i), F(field::level));
  }
  const std::string family = at("", F(field::family));
  static constexpr field::Name lines[4] = {field::rank, field::parents,
                                           field::status, field::childhood};
  for (std::size_t i = 0; i < 4; ++i)
    if (c.family.lines[i] != back.family.lines[i])
      return at(family, F(lines[i]));
  const std::string siblings = at(family, F(field::siblings));
  for (std::size_t i = 0; i < c.family.siblings.size(); ++i)
    if (i >= back.family.siblings.size() ||
        !(c.family.siblings[i] == back.family.siblings[i]))
      return at(siblings, i);
  const std::string natures = at("", F(field::natures));
  auto quirks = [](const std::vector<Quirk>& a, const std::vector<Quirk>& b,
                   const std::string& where) -> std::string {
    for (std::size_t i = 0; i < a.size(); ++i)
      if (i >= b.size() || !(a[i] == b[i]))
        return at(at(where, F(field::quirks)), i);
    return b.size() > a.size() ? at(where, F(field::quirks)) : "";
  };
  const std::string vampire = at(natures, F(field::vampire));
  if (c.vampire.present != back.vampire.present) return vampire;
  if (std::string q = quirks(c.vampire.quirks, back.vampire.quirks, vampire);
      !q.empty())
    return q;
  if (!(c.vampire == back.vampire)) return vampire;
  const std::string lycanthrope = at(natures, F(field::lycanthrope));
  if (c.lycanthrope.present != back.lycanthrope.present) return lycanthrope;
  if (std::string q = quirks(c.lycanthrope.quirks, back.lycanthrope.quirks,
                             lycanthrope);
      !q.empty())
    return q;
  const std::string were_wolf = at(natures, F(field::were_wolf));
  if (c.were_wolf.present != back.were_wolf.present) return were_wolf;
  if (std::string q = quirks(c.were_wolf.quirks, back.were_wolf.quirks,
                             were_wolf);
      !q.empty())
    return q;
  if (!(c.were_wolf == back.were_wolf)) return were_wolf;
  if (!(c.psychic == back.psychic)) return at(natures, F(field::psychic));
  const std::string history = at("", F(field::history));
  for (std::size_t k = 0; k < c.history.size(); ++k) {
    const std::string year = at(history, k);
    if (k >= back.history.size()) return year;
    const Year& a = c.history[k];
    const Year& b = back.history[k];
    if (a.heading != b.heading) return at(year, F(field::heading));
    for (std::size_t i = 0; i < a.lines.size(); ++i)
      if (i >= b.lines.size() || a.lines[i] != b.lines[i])
        return at(at(year, F(field::lines)), i);
    if (b.lines.size() > a.lines.size()) return at(year, F(field::lines));
    if (!(a == b)) return at(year, F(field::person));
  }
  return "";
}

// Writes the character's sheet and reads it back: true when that gives the
// same character, so every JSON accepted makes a sheet that reads as itself.
// A fault is told at the first value that does not come back.
bool reads_back(Reader& r, const std::string& where, const Character& c) {
  std::string text;
  write_text(c, text);
  std::FILE* stream = fmemopen(text.data(), text.size(), "r");
  if (stream == nullptr) return r.fail(where, "out of memory");
  LineReader in(stream, "its sheet");
  Character back;
  const bool read = read_text(in, back);
  std::fclose(stream);
  if (read && back == c) return true;
  const std::string place = where + first_difference(c, back);
  if (!read)
    return r.fail(place, "the sheet these values make cannot be read back (" +
                             in.error() + ")");
  return r.fail(place, "the sheet these values make reads this value back "
                       "otherwise");
}

// --- The character -----------------------------------------------------------

bool read_character(Reader& r, const std::string& where, Character& c) {
  if (r.in().peek() != Kind::object)
    return r.fail(where, "expected a character object");
  c = Character{};
  // Its members, which are the first names of the field table.
  const auto members = std::span(kFieldNames).first(field::history + 1);
  Seen seen;
  std::size_t program = 0, names = 0;
  bool history_read = false;
  Number age;
  std::vector<bool> described;  // whether each skill has a description
  const bool read = r.object(where, members, seen, [&](std::size_t i,
                                                       const std::string& w) {
    switch (static_cast<field::Name>(i)) {
      case field::format: {
        std::size_t unused = 0;
        const std::string_view formats[] = {kFormatName};
        return r.choice(w, formats, unused,
                        "\"format\": \"" + std::string(kFormatName) + "\"");
      }
      case field::version: {
        Number version;
        const std::string expected =
            "the format's version, " + std::to_string(kFormatVersion);
        if (!r.number(w, version, expected)) return false;
        if (version.is == Number::Is::fraction) return r.fail(w, "expected " + expected);
        if (version.is == Number::Is::integer && version.value == kFormatVersion)
          return true;
        return r.fail(w, "version " + version.text +
                             " is not known: this synthra-sheet reads version " +
                             std::to_string(kFormatVersion));
      }
      case field::program:
        return r.choice(w, kProgramNames, program);
      case field::age: {
        // Checked against the history once it is read.
        const int years = static_cast<int>(c.history.size());
        return r.number(w, age,
                        history_read
                            ? Reader::range_text(kFirstAge + years, kFirstAge + years)
                            : Reader::range_text(kFirstAge, kLastAge));
      }
      case field::statistics: return read_statistics(r, w, c);
      case field::money: return r.integer(w, c.money);
      case field::wage:
        c.employed = r.in().peek() != Kind::null;
        return c.employed ? r.integer(w, c.wage) : r.in().null();
      case field::role: return r.text(w, room(kRole), c.role);
      case field::look: return read_look(r, w, c.look, true);
      case field::skill_names:
        return r.choice(w, kSkillNameStyles, names);
      case field::skills: return read_skills(r, w, c.skills, described);
      case field::family: return read_family(r, w, c.family);
      case field::natures: return read_natures(r, w, c);
      default:
        history_read = true;
        return read_history(r, w, c.history);
    }
  });
  if (!read) return false;
  // The members that tell what the rest must be come first.
  if (!seen.has(F(field::format)))
    return r.fail(at(where, F(field::format)),
                  "expected \"format\": \"synthra-character\"");
  if (!seen.has(F(field::version)))
    return r.fail(at(where, F(field::version)),
                  "expected the format's version, " +
                      std::to_string(kFormatVersion));
  if (!r.require(where, seen, members.first(field::program + 1))) return false;
  c.program = program == 0 ? Program::synthra : Program::fateline;
  const bool synthra = c.program == Program::synthra;
  static constexpr std::string_view both[] = {
      F(field::age), F(field::statistics), F(field::money), F(field::family),
      F(field::history)};
  static constexpr std::string_view synthra_only[] = {
      F(field::wage), F(field::role), F(field::look), F(field::skill_names),
      F(field::skills), F(field::natures)};
  if (!synthra)
    for (std::string_view name : synthra_only)
      if (seen.has(name))
        return r.fail(where, "unexpected member \"" + std::string(name) + "\"");
  if (!r.require(where, seen, both) ||
      (synthra && !r.require(where, seen, synthra_only)))
    return false;
  if (synthra) {
    c.names = names == 0 ? SkillNames::short_names : SkillNames::long_names;
    const bool long_names = c.names == SkillNames::long_names;
    const std::string skills = at(where, F(field::skills));
    if (c.skills.empty())
      return r.fail(skills, "expected at least one skill");
    for (std::size_t i = 0; i < c.skills.size(); ++i) {
      if (described[i] != long_names)
        return r.fail(at(skills, i),
                      long_names ? "expected a member \"description\""
                                 : "unexpected member \"description\"");
      if (!fits_column(r, at(skills, i), c.skills[i], long_names)) return false;
    }
  }
  const int years = static_cast<int>(c.history.size());
  int unused = 0;
  if (!r.integer_in(at(where, F(field::age)), age, unused, kFirstAge + years,
                    kFirstAge + years))
    return false;
  return reads_back(r, where, c);
}

}  // namespace

bool read_json(std::FILE* stream, const std::string& name,
               const std::function<void(const Character&)>& each,
               std::string& error, const std::function<void()>& on_array) {
  JsonPull in(stream);
  if (in.empty()) {
    error = name + ": empty input";
    return false;
  }
  Reader r(in, name);
  auto failed = [&] {
    error = r.error();
    return false;
  };
  // What starts with white space is taken for JSON: say so when it is not.
  const std::string start = in.place();  // after the white space
  const Kind first = in.peek();
  if (first != Kind::object && first != Kind::array) {
    error = name + start +
            ": not a synthra or fateline sheet, nor synthra-sheet JSON: "
            "expected a character object or an array of them";
    return false;
  }
  if (first == Kind::array) {
    if (on_array) on_array();
    in.begin_array();
    std::size_t index = 0;
    while (in.next_entry()) {
      Character c;
      if (!read_character(r, at("", index), c)) return failed();
      each(c);
      ++index;
    }
    if (in.failed()) return failed();
    if (index == 0) {
      error = name + ": an empty array: expected at least one character";
      return false;
    }
  } else {
    Character c;
    if (!read_character(r, "", c)) return failed();
    each(c);
  }
  return in.at_end() || failed();
}

}  // namespace sheet
