#include "text_sheet.h"

#include <cstdint>
#include <limits>
#include <type_traits>

#include "history.h"
#include "lines.h"
#include "psychic_categories.h"
#include "table_lookup.h"
#include "tables.h"

namespace sheet {

namespace {

// The form of statistic line `i`, its name from the statistic table.
Form stat_form(int i) {
  // A Form holds string views and not copies, so the label texts must live as long as the forms
  // do. As a static array of fixed size they neither move nor go away between calls.
  static std::array<std::string, kStatCount> labels;
  static const std::array<Form, kStatCount> forms = [] {
    std::array<Form, kStatCount> made;
    for (std::size_t s = 0; s < made.size(); ++s)
      made[s] = sheet::stat_form(statistic[s], labels[s]);
    return made;
  }();
  return forms[static_cast<std::size_t>(i)];
}

// True when the line is the first line of a sheet, its first statistic's.
bool begins_sheet(std::string_view line) {
  // Only the text before the number is compared, so a line with a bad number still counts as the
  // start of a sheet, and the read_text call for that sheet reports the number.
  const std::string_view first = stat_form(0).before;
  return line.substr(0, first.size()) == first;
}

// --- Reading ---------------------------------------------------------------

// The next line, or an error naming what was expected when the sheet ends;
// `expected` makes that text only then.
template <class Expected>
const std::string* next(LineReader& in, const Expected& expected) {
  // The line is only looked at, so a caller may ask for it again; it stays the current one until
  // take is called.
  const std::string* line = in.peek();
  // After a read fault the reader already holds its message, so only a plain end of the input is
  // reported here.
  if (line == nullptr && !in.failed()) {
    if constexpr (std::is_invocable_v<Expected>) {
      in.fail_at_end("the sheet is cut short: expected " + expected());
    } else {
      in.fail_at_end("the sheet is cut short: expected " + std::string(expected));
    }
  }
  return line;
}

const std::string* next(LineReader& in, const Form& form) {
  return next(in, [&] { return describe(form); });
}

// True at the end of the input, where the sheet's last block may end
// without the empty line that closes it: an editor may have dropped it.
bool at_end(LineReader& in) { return in.peek() == nullptr && !in.failed(); }

// Refuses the line the input ends in without its line end when it is not
// a whole line of the sheet (its text none of those the line is written
// with): the input may have been cut inside it.
bool cut_inside(LineReader& in) {
  return in.fail(
      "the sheet is cut short: its last line has no line end and is not "
      "whole");
}

// True when `value` is one a person's look line `field` is written with.
bool is_look_value(int field, std::string_view value) {
  const char* const(*tables[kLookLines])[kPersonChoices] = {
      &clothes,   &hairstyle,  &affectations, &ethnicity, &per_trait,
      &val_person, &val_idea, &feel_people,   &val_thing};
  return in_table(*tables[field], value);
}

bool expect_fixed(LineReader& in, const Form& form) {
  const std::string* line = next(in, form);
  if (line == nullptr) return false;
  // The fault is recorded while the line is still the current one, so the message carries this
  // line's number.
  if (!is(form, *line)) return in.fail("expected " + describe(form));
  in.take();
  return true;
}

// The empty line after a block; with `may_end_input` the block may be the
// sheet's last and the input may end in its place.
bool expect_blank(LineReader& in, const char* after,
                  bool may_end_input = false) {
  // After a read fault at_end is false, so the call goes on to next, gets null and returns false;
  // a fault is not mistaken for the end of the sheet.
  if (may_end_input && at_end(in)) return true;
  const std::string* line =
      next(in, [&] { return std::string("an empty line after ") + after; });
  if (line == nullptr) return false;
  if (!line->empty())
    return in.fail(std::string("expected an empty line after ") + after);
  in.take();
  return true;
}

// The accepted range comes from the type of the field: a 16-bit one takes -32768 to 32767, so the
// cast to Int keeps the number as read. The field is left alone unless the line is accepted.
template <class Int>
bool expect_number(LineReader& in, const Form& form, Int& value) {
  const std::string* line = next(in, form);
  if (line == nullptr) return false;
  long number = 0;
  const Match m = match(form, *line, std::numeric_limits<Int>::min(),
                        std::numeric_limits<Int>::max(), number);
  if (m == Match::out_of_range)
    return in.fail("the number is out of range (" +
                   std::to_string(std::numeric_limits<Int>::min()) + " to " +
                   std::to_string(std::numeric_limits<Int>::max()) +
                   ") in " + describe(form));
  if (m == Match::no) return in.fail("expected " + describe(form));
  value = static_cast<Int>(number);
  in.take();
  return true;
}

bool expect_text(LineReader& in, const Form& form, std::string& text) {
  const std::string* line = next(in, form);
  if (line == nullptr) return false;
  if (!match(form, *line, text)) return in.fail("expected " + describe(form));
  in.take();
  return true;
}

// A whole line of text that begins with `prefix`, kept whole.
bool expect_prefixed(LineReader& in, std::string_view prefix,
                     std::string& text) {
  const Form form{prefix, Slot::text};
  const std::string* line = next(in, form);
  if (line == nullptr) return false;
  // The programs always write a text after the prefix; a line of the prefix
  // alone would be kept as a line that ends in a space, which no sheet line
  // does.
  if (!match(form, *line, text) || text.empty())
    return in.fail("expected " + describe(form));
  in.take();
  text.insert(0, prefix);
  return true;
}

bool expect_look(LineReader& in, Look& look, bool own) {
  for (int i = 0; i < kLookLines; ++i) {
    std::string& value = look[static_cast<std::size_t>(i)];
    if (next(in, look_form(i, own)) == nullptr) return false;
    const bool unended = in.unended();
    if (!expect_text(in, look_form(i, own), value)) return false;
    if (unended && !is_look_value(i, value)) return cut_inside(in);
  }
  return true;
}

// Reads what a synthra sheet has between the money line and the family background. The money line
// must already be taken, and the empty line after the skills is taken here.
bool read_character(LineReader& in, Character& c) {
  const std::string* line = next(in, "the wage line");
  if (line == nullptr) return false;
  // Any line but the fixed unemployed one counts as a wage line at this point; expect_number then
  // refuses it if it is not.
  c.employed = !is(kUnemployed, *line);
  if (c.employed) {
    if (!expect_number(in, kWage, c.wage)) return false;
  } else {
    in.take();
  }
  if (!expect_text(in, kRole, c.role) || !expect_look(in, c.look, true) ||
      !expect_blank(in, "the look and motivations"))
    return false;
  // Every role has its special ability, so there is at least one skill.
  c.skills.clear();
  const std::string first = "a skill line: the skill in " +
                            std::to_string(kShortSkillWidth) +
                            " (short names) or " +
                            std::to_string(kLongSkillWidth) +
                            " (long names) columns, a space and the level";
  line = next(in, first);
  if (line == nullptr) return false;
  // The first skill line settles the width of the names for the whole sheet. It is not taken here,
  // so the first pass of the loop below reads the same line as a skill.
  if (!skill_names_of(*line, c.names)) return in.fail("expected " + first);
  const std::string expected = "a skill line or an empty line";
  for (; line != nullptr && !line->empty(); line = next(in, expected)) {
    // This comes after the loop's test for an empty line, so a sheet with exactly kMaxSkills
    // skills passes and one more skill line is refused.
    if (c.skills.size() == kMaxSkills)
      return in.fail("expected an empty line: a sheet holds at most " +
                     std::to_string(kMaxSkills) + " skills");
    Skill skill;
    const Match m = match_skill(*line, c.names, skill);
    if (m == Match::out_of_range)
      return in.fail("the skill level is out of range (" +
                     std::to_string(INT16_MIN) + " to " +
                     std::to_string(INT16_MAX) + ")");
    if (m == Match::no)
      return in.fail(std::string("expected a skill line like the first: ") +
                     (c.names == SkillNames::short_names ? "short" : "long") +
                     " name, a space and the level");
    c.skills.push_back(std::move(skill));
    in.take();
  }
  if (line == nullptr) return false;
  in.take();
  return true;
}

// The family background; with `may_end_input` it may be the sheet's last
// block and the input may end after its last line.
bool read_family(LineReader& in, Family& family, bool may_end_input) {
  if (!expect_fixed(in, kFamilyHeading) ||
      !expect_prefixed(in, kRankPrefix, family.lines[0]) ||
      !expect_text(in, kFamilyLine, family.lines[1]) ||
      !expect_text(in, kFamilyLine, family.lines[2]) ||
      !expect_prefixed(in, kChildhoodPrefix, family.lines[3]))
    return false;
  family.siblings.clear();
  auto first = [] { return describe(kOnlyChild) + " or \"Sibling #0\""; };
  const std::string* line = next(in, first);
  if (line == nullptr) return false;
  if (is(kOnlyChild, *line)) {
    in.take();
    return true;
  }
  if (line->empty()) return in.fail("expected " + first());
  for (;;) {
    if (may_end_input && at_end(in)) return true;
    line = next(in, "a sibling line or an empty line");
    if (line == nullptr) return false;
    if (line->empty()) return true;
    const int n = static_cast<int>(family.siblings.size());
    if (n == kMaxSiblings)
      return in.fail("expected an empty line: at most " +
                     std::to_string(kMaxSiblings) + " siblings");
    Sibling sibling;
    if (!match_sibling(*line, n, sibling))
      return in.fail("expected \"Sibling #" + std::to_string(n) +
                     "\", a tab, the sex (Male or Female) and the age "
                     "(Older, Younger or Twin) in " +
                     std::to_string(kSiblingWidth) +
                     " columns each, and the feeling");
    const bool unended = in.unended();
    family.siblings.push_back(std::move(sibling));
    in.take();
    if (unended && !in_table(sib_feel, family.siblings.back().feeling))
      return cut_inside(in);
  }
}

// Quirk lines up to the first line that is one of `ends`.
bool read_quirks(LineReader& in, std::vector<Quirk>& quirks,
                 std::initializer_list<Form> ends) {
  quirks.clear();
  std::string what;  // the ends, for messages: "\"...\" or \"...\""
  for (const Form& end : ends)
    what += (what.empty() ? "" : " or ") + describe(end);
  for (;;) {
    const std::string* line = next(in, what);
    if (line == nullptr) return false;
    // The ends are tried before quirk_of, which takes a line without a cost as a note and would
    // swallow "You are a lycanthrope." as a quirk. The end line is not taken, because the caller
    // reads it next.
    for (const Form& end : ends) {
      long unused;
      // A number form ends the list even when its number is out of range. "You have 99999
      // Were-Wolf Years." stops the loop, and expect_number then judges the number instead of the
      // line passing as a note.
      if (end.slot == Slot::none ? is(end, *line)
                                 : match(end, *line, INT16_MIN, INT16_MAX,
                                         unused) != Match::no)
        return true;
    }
    if (line->empty()) return in.fail("expected a quirk line or " + what);
    if (quirks.size() == kMaxQuirks)
      return in.fail("expected " + what + ": at most " +
                     std::to_string(kMaxQuirks) + " quirks");
    quirks.push_back(quirk_of(*line));
    in.take();
  }
}

// One of two fixed lines: `present` tells which.
bool either(LineReader& in, const Form& yes, const Form& no, bool& present) {
  auto expected = [&] { return describe(yes) + " or " + describe(no); };
  const std::string* line = next(in, expected);
  if (line == nullptr) return false;
  present = is(yes, *line);
  if (!present && !is(no, *line)) return in.fail("expected " + expected());
  in.take();
  return true;
}

bool read_natures(LineReader& in, Character& c) {
  if (!either(in, kVampire, kNotVampire, c.vampire.present)) return false;
  if (c.vampire.present) {
    if (!expect_number(in, kVampireYears, c.vampire.years) ||
        !expect_number(in, kFeed, c.vampire.feed) ||
        !expect_number(in, kHeal, c.vampire.heal) ||
        !read_quirks(in, c.vampire.quirks, {kLycanthrope, kNotLycanthrope}))
      return false;
  }
  if (!either(in, kLycanthrope, kNotLycanthrope, c.lycanthrope.present))
    return false;
  if (c.lycanthrope.present) {
    if (!read_quirks(in, c.lycanthrope.quirks, {kWereWolf, kNotWereWolf}))
      return false;
  }
  if (!either(in, kWereWolf, kNotWereWolf, c.were_wolf.present)) return false;
  if (c.were_wolf.present) {
    if (!read_quirks(in, c.were_wolf.quirks, {kWereWolfYears}) ||
        !expect_number(in, kWereWolfYears, c.were_wolf.years) ||
        !expect_fixed(in, kKill) ||
        !expect_number(in, kHeal, c.were_wolf.heal))
      return false;
  }
  if (!either(in, kPsychic, kNotPsychic, c.psychic.present)) return false;
  if (!c.psychic.present) return true;
  if (next(in, kPsyCat) == nullptr) return false;
  const bool unended = in.unended();
  if (!expect_text(in, kPsyCat, c.psychic.psycat)) return false;
  return !unended || is_category_code(c.psychic.psycat) || cut_inside(in);
}

bool read_year(LineReader& in, int age, Year& year) {
  const std::string* line = in.peek();
  if (!match_year_heading(*line, age, year.heading))
    return in.unended() ? cut_inside(in)
                        : in.fail("expected \"Fateline " + std::to_string(age) +
                                  ":  \" and the event of the year");
  bool unended = in.unended();
  in.take();
  if (unended && !is_event_text(year.heading)) return cut_inside(in);
  year.lines.clear();
  // Any year may be the sheet's last, the input ending in place of the
  // empty line that closes it.
  while ((line = in.peek()) != nullptr && !line->empty() &&
         !match(kSex, *line, year.person.sex)) {
    if (year.lines.size() + 1 == kMaxEvents)
      return in.fail("expected " + describe(kSex) +
                     " or an empty line: a year holds at most " +
                     std::to_string(kMaxEvents) + " event lines");
    year.lines.emplace_back(*line);
    unended = in.unended();
    in.take();
    if (unended && !is_event_text(year.lines.back())) return cut_inside(in);
  }
  if (in.failed()) return false;
  // Where the input ends, the year must hold all that its event holds:
  // else it was cut after one of its lines.
  const YearShape shape =
      year_shape(year.heading, year.lines.empty() ? "" : year.lines[0]);
  if (line == nullptr &&
      (static_cast<int>(year.lines.size()) + 1 < shape.lines || shape.person))
    return in.fail_at_end(
        "the sheet is cut short: a year of \"" + year.heading + "\" holds " +
        std::to_string(shape.lines) + " event lines" +
        (shape.person ? " and the person met" : ""));
  year.has_person = line != nullptr && !line->empty();
  if (year.has_person) {
    if (!is_sex(year.person.sex))
      return in.fail("expected the sex of the person met: Male or Female");
    in.take();
    if (!expect_text(in, kTheirRole, year.person.role) ||
        !expect_look(in, year.person.look, false))
      return false;
  } else {
    year.person = Person{};
  }
  return expect_blank(in, "the year", true);
}

}  // namespace

// Appends to `out` without clearing it, so sheets can be gathered one after another. The fields
// are written as they are, with no check against the limits the reader enforces.
void write_text(const Character& c, std::string& out) {
  for (int i = 0; i < kStatCount; ++i)
    put(out, stat_form(i), c.stat[static_cast<std::size_t>(i)]);
  put(out, kBlank);
  put(out, kMoney, c.money);
  if (c.program == Program::synthra) {
    if (c.employed) {
      put(out, kWage, c.wage);
    } else {
      put(out, kUnemployed);
    }
    put(out, kRole, c.role);
    put_look(out, c.look, true);
    put(out, kBlank);
    for (const Skill& skill : c.skills) put_skill(out, skill, c.names);
  }
  // For synthra this closes the skills. For fateline it comes right after the money line, and that
  // is how read_text tells the two programs apart.
  put(out, kBlank);
  put_family(out, c.family);
  put(out, kBlank);
  if (c.program == Program::synthra) {
    put_natures(out, c.vampire, c.lycanthrope, c.were_wolf, c.psychic);
    put(out, kBlank);
  }
  // The age comes from the place in the list: history[0] is the year of kFirstAge, and history[2]
  // is two years later.
  for (std::size_t k = 0; k < c.history.size(); ++k)
    put_year(out, kFirstAge + static_cast<int>(k), c.history[k]);
}

bool read_text(LineReader& in, Character& c) {
  c = Character{};
  const std::string* line = in.peek();
  if (at_end(in) || in.only_blank_left()) return in.fail_input("empty input");
  if (line == nullptr) return false;
  long unused = 0;
  if (in.number() == 1 &&
      match(stat_form(0), *line, INT16_MIN, INT16_MAX, unused) == Match::no)
    return in.fail("not a synthra or fateline sheet, nor synthra-sheet JSON: "
                   "expected " +
                   describe(stat_form(0)));
  for (int i = 0; i < kStatCount; ++i) {
    if (!expect_number(in, stat_form(i), c.stat[static_cast<std::size_t>(i)]))
      return false;
  }
  if (!expect_blank(in, "the statistics") ||
      !expect_number(in, kMoney, c.money))
    return false;
  line = next(in, "an empty line or the wage line");
  if (line == nullptr) return false;
  c.program = line->empty() ? Program::fateline : Program::synthra;
  if (c.program == Program::synthra) {
    if (!read_character(in, c)) return false;
  } else {
    in.take();
  }
  // The last block before the years, fateline's family or synthra's
  // natures, ends a sheet without years.
  const bool fateline = c.program == Program::fateline;
  if (!read_family(in, c.family, fateline) ||
      !expect_blank(in, "the family background", fateline))
    return false;
  if (!fateline &&
      (!read_natures(in, c) || !expect_blank(in, "the natures", true)))
    return false;
  while ((line = in.peek()) != nullptr && begins_year(*line)) {
    if (c.history.size() == kMaxYears)
      return in.fail("expected the end of the sheet: at most " +
                     std::to_string(kMaxYears) + " years of history (ages " +
                     std::to_string(kFirstAge) + " to " +
                     std::to_string(kFirstAge + kMaxYears - 1) + ")");
    Year year;
    if (!read_year(in, kFirstAge + static_cast<int>(c.history.size()), year))
      return false;
    c.history.push_back(std::move(year));
  }
  if (in.failed()) return false;
  if (in.only_blank_left()) {
    while (in.peek() != nullptr) in.take();
    return true;
  }
  // Sheets joined into one input: blank lines may stand between them, and
  // the next may begin with its byte-order mark.
  while (line != nullptr && line->empty()) {
    in.take();
    line = in.peek();
  }
  if (in.failed()) return false;
  in.drop_byte_order_mark();
  if (line != nullptr && !begins_sheet(*line))
    return in.unended() ? cut_inside(in)
                        : in.fail("expected a year (\"Fateline N:  ...\"), the "
                                  "end of the sheet or the next sheet");
  return true;
}

}  // namespace sheet
