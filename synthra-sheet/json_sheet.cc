#include "json_sheet.h"

#include <cstdio>
#include <limits>

#include "json_fields.h"
#include "json_text.h"
#include "line_reader.h"
#include "lines.h"
#include "text_sheet.h"

namespace sheet {

namespace {

using nlohmann::json;

// A member's name as a std::string: the JSON library's lookups take no
// std::string_view before its version 3.11, and the build accepts 3.10.
const std::string& key(field::Name field) {
  static const auto keys = [] {
    std::array<std::string, field::count> texts;
    for (std::size_t i = 0; i < field::count; ++i)
      texts[i] = std::string(kFieldNames[i]);
    return texts;
  }();
  return keys[field];
}

// --- Writing ---------------------------------------------------------------

void write_look(JsonText& out, const Look& look) {
  for (int i = 0; i < kLookLines; ++i)
    out.key(kLookFields[i]).text(look[static_cast<std::size_t>(i)]);
}

void write_quirks(JsonText& out, const std::vector<Quirk>& quirks) {
  out.key(key(field::quirks)).open_array();
  for (const Quirk& quirk : quirks) {
    out.open_object().key(key(field::text)).text(quirk.text);
    if (quirk.has_cost) out.key(key(field::cost)).number(quirk.cost);
    out.close_object();
  }
  out.close_array();
}

void write_natures(JsonText& out, const Character& c) {
  out.key(key(field::natures)).open_object();
  out.key(key(field::vampire));
  if (c.vampire.present) {
    out.open_object()
        .key(key(field::years)).number(c.vampire.years)
        .key(key(field::feed_days)).number(c.vampire.feed)
        .key(key(field::heal_per_day)).number(c.vampire.heal);
    write_quirks(out, c.vampire.quirks);
    out.close_object();
  } else {
    out.boolean(false);
  }
  out.key(key(field::lycanthrope));
  if (c.lycanthrope.present) {
    out.open_object();
    write_quirks(out, c.lycanthrope.quirks);
    out.close_object();
  } else {
    out.boolean(false);
  }
  out.key(key(field::were_wolf));
  if (c.were_wolf.present) {
    out.open_object();
    write_quirks(out, c.were_wolf.quirks);
    out.key(key(field::years)).number(c.were_wolf.years)
        .key(key(field::heal_per_day)).number(c.were_wolf.heal)
        .close_object();
  } else {
    out.boolean(false);
  }
  out.key(key(field::psychic));
  if (c.psychic.present)
    out.open_object().key(key(field::psycat)).text(c.psychic.psycat)
        .close_object();
  else
    out.boolean(false);
  out.close_object();
}

void write_family(JsonText& out, const Family& family) {
  out.key(key(field::family)).open_object()
      .key(key(field::rank)).text(family.lines[0])
      .key(key(field::parents)).text(family.lines[1])
      .key(key(field::status)).text(family.lines[2])
      .key(key(field::childhood)).text(family.lines[3])
      .key(key(field::siblings)).open_array();
  for (const Sibling& s : family.siblings)
    out.open_object()
        .key(key(field::sex)).text(s.sex)
        .key(key(field::age)).text(s.age)
        .key(key(field::feeling)).text(s.feeling)
        .close_object();
  out.close_array().close_object();
}

void write_history(JsonText& out, const std::vector<Year>& history) {
  out.key(key(field::history)).open_array();
  for (std::size_t k = 0; k < history.size(); ++k) {
    const Year& year = history[k];
    out.open_object()
        .key(key(field::age)).number(kFirstAge + static_cast<int>(k))
        .key(key(field::heading)).text(year.heading)
        .key(key(field::lines)).open_array();
    for (const std::string& line : year.lines) out.text(line);
    out.close_array();
    if (year.has_person) {
      out.key(key(field::person)).open_object()
          .key(key(field::sex)).text(year.person.sex)
          .key(key(field::role)).text(year.person.role);
      write_look(out, year.person.look);
      out.close_object();
    }
    out.close_object();
  }
  out.close_array();
}

// --- Reading ---------------------------------------------------------------

// Checks values against the format, each at its JSON pointer, keeping the
// first fault.
class Reader {
 public:
  explicit Reader(std::string name) : name_(std::move(name)) {}

  bool fail(const std::string& where, const std::string& what) {
    if (error_.empty())
      error_ = name_ + ": at " + (where.empty() ? "/" : where) + ": " + what;
    return false;
  }
  const std::string& error() const { return error_; }

  // `value` is an object with exactly the members `required` and any of
  // `optional`.
  bool object(const json& value, const std::string& where,
              const std::vector<std::string_view>& required,
              const std::vector<std::string_view>& optional = {}) {
    if (!value.is_object()) return fail(where, "expected an object");
    for (std::string_view name : required)
      if (!value.contains(std::string(name)))
        return fail(where, "expected a member \"" + std::string(name) + "\"");
    for (const auto& [member, unused] : value.items()) {
      bool known = false;
      for (const auto* names : {&required, &optional})
        for (std::string_view name : *names) known = known || member == name;
      if (!known)
        return fail(where, "unexpected member \"" + member + "\"");
    }
    return true;
  }

  template <class Int>
  bool integer(const json& value, const std::string& where, Int& out,
               long long min = std::numeric_limits<Int>::min(),
               long long max = std::numeric_limits<Int>::max()) {
    const std::string range =
        "an integer from " + std::to_string(min) + " to " + std::to_string(max);
    if (!value.is_number_integer()) return fail(where, "expected " + range);
    const bool fits =
        value.is_number_unsigned()
            ? value.get<unsigned long long>() <= static_cast<unsigned long long>(max)
            : value.get<long long>() >= min && value.get<long long>() <= max;
    if (!fits) return fail(where, "the number is out of range: expected " + range);
    out = static_cast<Int>(value.get<long long>());
    return true;
  }

  // A text of one line: no line feed or other control character.
  bool text(const json& value, const std::string& where, std::string& out) {
    if (!value.is_string()) return fail(where, "expected a string");
    out = value.get<std::string>();
    if (!text_fault(out).empty())
      return fail(where, "expected one line of text without control "
                         "characters");
    return true;
  }

  template <std::size_t N>
  bool choice(const json& value, const std::string& where,
              const std::string_view (&set)[N], std::size_t& index) {
    std::string list;
    for (std::size_t i = 0; i < N; ++i) {
      list += (i == 0 ? "\"" : i + 1 == N ? " or \"" : ", \"") +
              std::string(set[i]) + "\"";
      if (value.is_string() && value.get<std::string>() == set[i]) {
        index = i;
        return true;
      }
    }
    return fail(where, "expected " + list);
  }

  bool array(const json& value, const std::string& where, std::size_t most) {
    if (!value.is_array()) return fail(where, "expected an array");
    if (value.size() > most)
      return fail(where, "expected at most " + std::to_string(most) + " entries");
    return true;
  }

 private:
  std::string name_;
  std::string error_;
};

// The names of a table, as the members an object must have.
template <std::size_t N>
std::vector<std::string_view> names_of(const std::string_view (&table)[N]) {
  return {std::begin(table), std::end(table)};
}

// Whether a text ends in the padding of a fixed column.
bool padded(std::string_view text) {
  return !text.empty() && text.back() == ' ';
}

std::string at(const std::string& where, std::string_view member) {
  return where + "/" + std::string(member);
}
std::string at(const std::string& where, std::size_t index) {
  return where + "/" + std::to_string(index);
}

// `list` is an array of at most `most` entries, each read by
// `read(entry, where_it_is)` in turn up to the first fault.
template <class Read>
bool entries(Reader& r, const json& list, const std::string& where,
             std::size_t most, Read read) {
  if (!r.array(list, where, most)) return false;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (!read(list[i], at(where, i))) return false;
  return true;
}

bool read_look(Reader& r, const json& object, const std::string& where,
               Look& look) {
  for (int i = 0; i < kLookLines; ++i) {
    const std::string field(kLookFields[i]);
    if (!r.text(object.at(field), at(where, field),
                look[static_cast<std::size_t>(i)]))
      return false;
  }
  return true;
}

bool read_quirks(Reader& r, const json& list, const std::string& where,
                 std::vector<Quirk>& quirks) {
  return entries(r, list, where, kMaxQuirks, [&](const json& q,
                                                const std::string& w) {
    Quirk quirk;
    if (!r.object(q, w, {kFieldNames[field::text]}, {kFieldNames[field::cost]}) ||
        !r.text(q.at(key(field::text)), at(w, key(field::text)), quirk.text))
      return false;
    quirk.has_cost = q.contains(key(field::cost));
    if (quirk.has_cost &&
        !r.integer(q.at(key(field::cost)), at(w, key(field::cost)), quirk.cost, -9, 9))
      return false;
    if (quirk.has_cost && (quirk.text.size() + 1 > kQuirkWidth ||
                           quirk.text.empty() || padded(quirk.text)))
      return r.fail(at(w, key(field::text)),
                    "expected a description of 1 to " +
                        std::to_string(kQuirkWidth - 1) +
                        " characters that does not end in a space");
    quirks.push_back(std::move(quirk));
    return true;
  });
}

// A nature: false, or an object with the members `fields`.
bool nature(Reader& r, const json& natures, const std::string& where,
            field::Name which, const std::vector<std::string_view>& fields,
            bool& present) {
  const json& value = natures.at(key(which));
  const std::string w = at(where, key(which));
  present = !value.is_boolean();
  if (value.is_boolean() && !value.get<bool>())
    return true;
  if (value.is_boolean()) return r.fail(w, "expected false or an object");
  return r.object(value, w, fields);
}

bool read_natures(Reader& r, const json& n, const std::string& where,
                  Character& c) {
  if (!r.object(n, where,
                {kFieldNames[field::vampire], kFieldNames[field::lycanthrope],
                 kFieldNames[field::were_wolf], kFieldNames[field::psychic]}))
    return false;
  const std::string v = at(where, key(field::vampire));
  const std::string l = at(where, key(field::lycanthrope));
  const std::string w = at(where, key(field::were_wolf));
  const std::string p = at(where, key(field::psychic));
  if (!nature(r, n, where, field::vampire,
              {kFieldNames[field::years], kFieldNames[field::feed_days],
               kFieldNames[field::heal_per_day], kFieldNames[field::quirks]},
              c.vampire.present))
    return false;
  if (c.vampire.present) {
    const json& o = n.at(key(field::vampire));
    if (!r.integer(o.at(key(field::years)), at(v, key(field::years)), c.vampire.years) ||
        !r.integer(o.at(key(field::feed_days)), at(v, key(field::feed_days)), c.vampire.feed) ||
        !r.integer(o.at(key(field::heal_per_day)), at(v, key(field::heal_per_day)),
                   c.vampire.heal) ||
        !read_quirks(r, o.at(key(field::quirks)), at(v, key(field::quirks)),
                     c.vampire.quirks))
      return false;
  }
  if (!nature(r, n, where, field::lycanthrope, {kFieldNames[field::quirks]},
              c.lycanthrope.present))
    return false;
  if (c.lycanthrope.present &&
      !read_quirks(r, n.at(key(field::lycanthrope)).at(key(field::quirks)),
                   at(l, key(field::quirks)), c.lycanthrope.quirks))
    return false;
  if (!nature(r, n, where, field::were_wolf,
              {kFieldNames[field::quirks], kFieldNames[field::years],
               kFieldNames[field::heal_per_day]},
              c.were_wolf.present))
    return false;
  if (c.were_wolf.present) {
    const json& o = n.at(key(field::were_wolf));
    if (!read_quirks(r, o.at(key(field::quirks)), at(w, key(field::quirks)),
                     c.were_wolf.quirks) ||
        !r.integer(o.at(key(field::years)), at(w, key(field::years)), c.were_wolf.years) ||
        !r.integer(o.at(key(field::heal_per_day)), at(w, key(field::heal_per_day)),
                   c.were_wolf.heal))
      return false;
  }
  if (!nature(r, n, where, field::psychic, {kFieldNames[field::psycat]},
              c.psychic.present))
    return false;
  return !c.psychic.present ||
         r.text(n.at(key(field::psychic)).at(key(field::psycat)), at(p, key(field::psycat)),
                c.psychic.psycat);
}

// A skill's texts fill its fixed columns and end without spaces, so the
// sheet's padding reads back as nothing more.
bool fits_column(Reader& r, const std::string& where,
                 const Skill& skill, bool long_names) {
  if (!long_names) {
    if (skill.name.size() > kShortSkillWidth - kTagWidth || padded(skill.name))
      return r.fail(at(where, key(field::name)),
                    "expected a name of at most " +
                        std::to_string(kShortSkillWidth - kTagWidth) +
                        " characters that does not end in a space");
    return true;
  }
  if (kTagWidth + skill.name.size() + kDescriptionDash.size() +
              skill.description.size() >
          kLongSkillWidth ||
      padded(skill.description))
    return r.fail(at(where, key(field::description)),
                  "expected the name and description within " +
                      std::to_string(kLongSkillWidth - kTagWidth -
                                     kDescriptionDash.size()) +
                      " characters, not ending in a space");
  return true;
}

bool read_skills(Reader& r, const json& list, const std::string& where,
                 Character& c) {
  const bool long_names = c.names == SkillNames::long_names;
  return entries(r, list, where, kMaxSkills, [&](const json& s,
                                                 const std::string& w) {
    Skill skill;
    std::size_t category = 0;
    if (long_names ? !r.object(s, w,
                               {kFieldNames[field::category], kFieldNames[field::name],
                                kFieldNames[field::description], kFieldNames[field::level]})
                   : !r.object(s, w,
                               {kFieldNames[field::category], kFieldNames[field::name],
                                kFieldNames[field::level]}))
      return false;
    if (!r.choice(s.at(key(field::category)), at(w, key(field::category)), kCategories,
                  category) ||
        !r.text(s.at(key(field::name)), at(w, key(field::name)), skill.name) ||
        (long_names && !r.text(s.at(key(field::description)),
                               at(w, key(field::description)), skill.description)) ||
        !r.integer(s.at(key(field::level)), at(w, key(field::level)), skill.level))
      return false;
    skill.category = kCategories[category];
    if (!fits_column(r, w, skill, long_names)) return false;
    c.skills.push_back(std::move(skill));
    return true;
  });
}

bool read_family(Reader& r, const json& f, const std::string& where,
                 Family& family) {
  if (!r.object(f, where,
                {kFieldNames[field::rank], kFieldNames[field::parents], kFieldNames[field::status],
                 kFieldNames[field::childhood], kFieldNames[field::siblings]}))
    return false;
  const field::Name lines[4] = {field::rank, field::parents, field::status, field::childhood};
  for (int i = 0; i < 4; ++i)
    if (!r.text(f.at(key(lines[i])), at(where, key(lines[i])),
                family.lines[static_cast<std::size_t>(i)]))
      return false;
  return entries(r, f.at(key(field::siblings)), at(where, key(field::siblings)),
                 kMaxSiblings, [&](const json& s, const std::string& ws) {
    std::size_t sex = 0, age = 0;
    Sibling sibling;
    if (!r.object(s, ws,
                  {kFieldNames[field::sex], kFieldNames[field::age], kFieldNames[field::feeling]}) ||
        !r.choice(s.at(key(field::sex)), at(ws, key(field::sex)), kSexes, sex) ||
        !r.choice(s.at(key(field::age)), at(ws, key(field::age)), kSiblingAges, age) ||
        !r.text(s.at(key(field::feeling)), at(ws, key(field::feeling)), sibling.feeling))
      return false;
    sibling.sex = kSexes[sex];
    sibling.age = kSiblingAges[age];
    family.siblings.push_back(std::move(sibling));
    return true;
  });
}

bool read_history(Reader& r, const json& list, const std::string& where,
                  std::vector<Year>& history) {
  return entries(r, list, where, kMaxYears, [&](const json& y,
                                                const std::string& w) {
    const std::size_t k = history.size();  // the years before it are read
    Year year;
    int age = 0;
    if (!r.object(y, w,
                  {kFieldNames[field::age], kFieldNames[field::heading], kFieldNames[field::lines]},
                  {kFieldNames[field::person]}) ||
        !r.integer(y.at(key(field::age)), at(w, key(field::age)), age, kFirstAge + long(k),
                   kFirstAge + long(k)) ||
        !r.text(y.at(key(field::heading)), at(w, key(field::heading)), year.heading))
      return false;
    auto read_line = [&](const json& entry, const std::string& wl) {
      std::string line;
      if (!r.text(entry, wl, line)) return false;
      year.lines.push_back(std::move(line));
      return true;
    };
    if (!entries(r, y.at(key(field::lines)), at(w, key(field::lines)),
                 kMaxEvents - 1, read_line))
      return false;
    year.has_person = y.contains(key(field::person));
    if (year.has_person) {
      const json& p = y.at(key(field::person));
      const std::string wp = at(w, key(field::person));
      std::vector<std::string_view> fields = names_of(kLookFields);
      fields.insert(fields.begin(),
                    {kFieldNames[field::sex], kFieldNames[field::role]});
      std::size_t sex = 0;
      if (!r.object(p, wp, fields) ||
          !r.choice(p.at(key(field::sex)), at(wp, key(field::sex)), kSexes, sex) ||
          !r.text(p.at(key(field::role)), at(wp, key(field::role)), year.person.role) ||
          !read_look(r, p, wp, year.person.look))
        return false;
      year.person.sex = kSexes[sex];
    }
    history.push_back(std::move(year));
    return true;
  });
}

bool read_statistics(Reader& r, const json& s, const std::string& where,
                     Character& c) {
  if (!r.object(s, where, names_of(kStatKeys))) return false;
  for (int i = 0; i < kStatCount; ++i) {
    const std::string k(kStatKeys[i]);
    if (!r.integer(s.at(k), at(where, k), c.stat[static_cast<std::size_t>(i)]))
      return false;
  }
  return true;
}

// Writes the character's sheet and reads it back: true when that gives the
// same character, so every JSON accepted makes a sheet that reads as itself
// (a short name too wide for its column, say, would not).
bool reads_back(Reader& r, const std::string& where, const Character& c) {
  std::string text;
  write_text(c, text);
  std::FILE* stream = fmemopen(text.data(), text.size(), "r");
  if (stream == nullptr) return r.fail(where, "out of memory");
  LineReader in(stream, "its sheet");
  Character back;
  const bool read = read_text(in, back);
  std::fclose(stream);
  if (!read)
    return r.fail(where, "the sheet these values make cannot be read back (" +
                             in.error() + ")");
  if (!(back == c))
    return r.fail(where, "the sheet these values make reads back otherwise "
                         "(a text too wide for its column, or padded)");
  return true;
}

bool read_character(Reader& r, const json& j, const std::string& where,
                    Character& c) {
  if (!j.is_object()) return r.fail(where, "expected a character object");
  if (!j.contains(key(field::format)) || j.at(key(field::format)) != kFormatName)
    return r.fail(at(where, key(field::format)),
                  "expected \"format\": \"synthra-character\"");
  if (!j.contains(key(field::version)) || !j.at(key(field::version)).is_number_integer())
    return r.fail(at(where, key(field::version)),
                  "expected the format's version, " +
                      std::to_string(kFormatVersion));
  if (j.at(key(field::version)) != kFormatVersion)
    return r.fail(at(where, key(field::version)),
                  "version " + j.at(key(field::version)).dump() +
                      " is not known: this synthra-sheet reads version " +
                      std::to_string(kFormatVersion));
  std::size_t program = 0;
  if (!j.contains(key(field::program)))
    return r.fail(where, "expected a member \"program\"");
  if (!r.choice(j.at(key(field::program)), at(where, key(field::program)), kProgramNames,
                program))
    return false;
  c.program = program == 0 ? Program::synthra : Program::fateline;
  const bool synthra = c.program == Program::synthra;
  std::vector<std::string_view> members = {
      kFieldNames[field::format],     kFieldNames[field::version], kFieldNames[field::program],
      kFieldNames[field::age],        kFieldNames[field::statistics],
      kFieldNames[field::money],      kFieldNames[field::family],  kFieldNames[field::history]};
  if (synthra)
    members.insert(members.end(),
                   {kFieldNames[field::wage], kFieldNames[field::role], kFieldNames[field::look],
                    kFieldNames[field::skill_names], kFieldNames[field::skills],
                    kFieldNames[field::natures]});
  int age = 0;
  if (!r.object(j, where, members) ||
      !read_statistics(r, j.at(key(field::statistics)), at(where, key(field::statistics)),
                       c) ||
      !r.integer(j.at(key(field::money)), at(where, key(field::money)), c.money))
    return false;
  if (synthra) {
    const json& wage = j.at(key(field::wage));
    c.employed = !wage.is_null();
    std::size_t names = 0;
    if ((c.employed &&
         !r.integer(wage, at(where, key(field::wage)), c.wage)) ||
        !r.text(j.at(key(field::role)), at(where, key(field::role)), c.role))
      return false;
    const json& look = j.at(key(field::look));
    const std::string wl = at(where, key(field::look));
    if (!r.object(look, wl, names_of(kLookFields)) ||
        !read_look(r, look, wl, c.look) ||
        !r.choice(j.at(key(field::skill_names)), at(where, key(field::skill_names)),
                  kSkillNameStyles, names))
      return false;
    c.names = names == 0 ? SkillNames::short_names : SkillNames::long_names;
    if (!read_skills(r, j.at(key(field::skills)), at(where, key(field::skills)), c) ||
        !read_natures(r, j.at(key(field::natures)), at(where, key(field::natures)), c))
      return false;
  }
  if (!read_family(r, j.at(key(field::family)), at(where, key(field::family)), c.family) ||
      !read_history(r, j.at(key(field::history)), at(where, key(field::history)),
                    c.history))
    return false;
  const int years = static_cast<int>(c.history.size());
  if (!r.integer(j.at(key(field::age)), at(where, key(field::age)), age,
                 kFirstAge + years, kFirstAge + years))
    return false;
  return reads_back(r, where, c);
}

}  // namespace

void write_json(const Character& c, int depth, std::string& text) {
  JsonText out(text, depth);
  out.open_object()
      .key(key(field::format)).text(kFormatName)
      .key(key(field::version)).number(kFormatVersion)
      .key(key(field::program))
      .text(kProgramNames[c.program == Program::synthra ? 0 : 1])
      .key(key(field::age))
      .number(kFirstAge + static_cast<int>(c.history.size()))
      .key(key(field::statistics)).open_object();
  for (int i = 0; i < kStatCount; ++i)
    out.key(kStatKeys[i]).number(c.stat[static_cast<std::size_t>(i)]);
  out.close_object().key(key(field::money)).number(c.money);
  if (c.program == Program::synthra) {
    out.key(key(field::wage));
    if (c.employed)
      out.number(c.wage);
    else
      out.null();
    out.key(key(field::role)).text(c.role).key(key(field::look)).open_object();
    write_look(out, c.look);
    out.close_object()
        .key(key(field::skill_names))
        .text(kSkillNameStyles[c.names == SkillNames::short_names ? 0 : 1])
        .key(key(field::skills)).open_array();
    for (const Skill& s : c.skills) {
      out.open_object()
          .key(key(field::category)).text(s.category)
          .key(key(field::name)).text(s.name);
      if (c.names == SkillNames::long_names)
        out.key(key(field::description)).text(s.description);
      out.key(key(field::level)).number(s.level).close_object();
    }
    out.close_array();
  }
  write_family(out, c.family);
  if (c.program == Program::synthra) write_natures(out, c);
  write_history(out, c.history);
  out.close_object();
}

bool from_json(const json& value, const std::string& name,
               const std::string& where, Character& c, std::string& error) {
  Reader r(name);
  c = Character{};
  if (!read_character(r, value, where, c)) {
    error = r.error();
    return false;
  }
  return true;
}

}  // namespace sheet
