/*
 * Writes one character as a single JSON object, straight into the caller's string, by driving one
 * JsonText from the first brace to the last. write_json passes that writer to the helpers, so the
 * order of the calls is the order of the text. Each helper expects an object to be open and leaves
 * the nesting as it found it. Role, wage, look, skills and natures appear just when the program is
 * synthra; the other members are written whatever the program.
 */
#include "json_sheet.h"

#include "json_fields.h"
#include "json_text.h"
#include "lines.h"

namespace sheet {

namespace {

constexpr std::string_view key(field::Name field) { return kFieldNames[field]; }

// --- Writing ---------------------------------------------------------------

void write_look(JsonText& out, const Look& look) {
  // Adds bare members to whatever object is open: write_json opens one for the look, while
  // write_history puts them beside the person's sex and role.
  for (int i = 0; i < kLookLines; ++i)
    out.key(kLookFields[i]).text(look[static_cast<std::size_t>(i)]);
}

void write_quirks(JsonText& out, const std::vector<Quirk>& quirks) {
  out.key(key(field::quirks)).open_array();
  for (const Quirk& quirk : quirks) {
    out.open_object().key(key(field::text)).text(quirk.text);
    // A quirk without a cost gets no cost member at all, so a cost of 0 stays distinct from none.
    if (quirk.has_cost) out.key(key(field::cost)).number(quirk.cost);
    out.close_object();
  }
  out.close_array();
}

// All four natures are written, an absent one as false rather than left out. A present one becomes
// an object, even for the lycanthrope, which holds nothing but quirks.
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
    // The age is not stored but follows from the position, so the history must run year by year
    // without gaps: index 0 is kFirstAge, index 2 is kFirstAge + 2.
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

}  // namespace

void write_json(const Character& c, int depth, std::string& text) {
  JsonText out(text, depth);
  // The character's age is one past the last year of history: three entries, aged kFirstAge to
  // kFirstAge + 2, give kFirstAge + 3. An empty history gives kFirstAge.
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
    // The wage member is there even for the unemployed, as null, so a reader can tell no job from
    // a wage of 0.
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
      // Descriptions go with long names only; the skill_names member, written ahead of the list,
      // tells a reader whether to expect them.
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

}  // namespace sheet
