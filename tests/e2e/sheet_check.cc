/*
 * Parses a sheet's text and compares it with the program's tables and the rules of a history,
 * returning one message for each broken rule. check_sheet leads: a parse error ends the check at
 * once, otherwise the family, the history and, on a synthra sheet, the character are checked, all
 * adding to one shared list of problems. On the way the year checks total in SheetFacts what the
 * events cost or brought. Tests hold those totals against the statistics and money that the sheet
 * itself states.
 */
#include "e2e/sheet_check.h"

#include <array>
#include <cstdio>
#include <span>
#include <string_view>

#include "character.h"  // the tests' in_table
#include "line_reader.h"
#include "skill_tables.h"
#include "tables.h"
#include "text_sheet.h"

namespace {

using Table = std::span<const char* const>;

// The problems found so far; each names where on the sheet it was seen.
struct Problems {
  // Refers to the vector in check_sheet, which must outlive this object; copies would still add to
  // the same list.
  std::vector<std::string>& list;

  // Records and carries on, so one run can report several problems. A caller that goes on to index
  // something must guard that itself.
  void expect(bool ok, const std::string& what) {
    if (!ok) list.push_back(what);
  }
  // A problem unless `text` is an entry of `table`.
  void expect_in(Table table, const std::string& text, const std::string& where) {
    expect(in_table(text, table), where + ": '" + text + "' is not in its table");
  }
};

// The look and motivation tables, in the sheet's order of the lines.
void check_look(const sheet::Look& look, const std::string& whose,
                Problems& p) {
  // Position k here has to match line k of the look. Swapping two tables would report good lines
  // as problems.
  const Table tables[sheet::kLookLines] = {
      clothes, hairstyle, affectations, ethnicity, per_trait,
      val_person, val_idea, feel_people, val_thing};
  for (int k = 0; k < sheet::kLookLines; ++k) {
    p.expect_in(tables[k], look[static_cast<size_t>(k)],
                whose + " look line " + std::to_string(k + 1));
  }
}

// The prefix where already ends in a colon and a blank, as in "year 20: ", so the labels are
// appended directly.
void check_person(const sheet::Person& person, const std::string& where,
                  Problems& p) {
  p.expect_in(gender, person.sex, where + "the sex of the person met");
  p.expect_in(roles, person.role, where + "the role of the person met");
  check_look(person.look, where + "the person met's", p);
}

void check_family(const sheet::Family& family, Problems& p) {
  const std::array<std::string, 4>& line = family.lines;
  p.expect_in(fam_rank, line[0], "family rank");
  // The good outcome is a fixed sentence outside the table, so it is accepted separately; the
  // family status below works the same way.
  p.expect(line[1] == "Both parents are living" || in_table(line[1], parents_bad),
           "parents: '" + line[1] + "'");
  p.expect(line[2] == "Family status is okay even if parents are missing or dead" ||
               in_table(line[2], fam_tragedy),
           "family status: '" + line[2] + "'");
  p.expect_in(child_envir, line[3], "childhood");
  p.expect(family.siblings.size() <= 7, "more than 7 siblings");
  for (size_t n = 0; n < family.siblings.size(); ++n) {
    const sheet::Sibling& sibling = family.siblings[n];
    // Siblings are numbered from 0 in the messages, unlike the look lines, which start at 1.
    const std::string where = "sibling #" + std::to_string(n);
    p.expect_in(gender, sibling.sex, where + " sex");
    p.expect_in(older, sibling.age, where + " age");
    p.expect_in(sib_feel, sibling.feeling, where + " feeling");
  }
}

// Whether `detail` may follow a disaster of `kind`: the fixed details and
// the stated starts; the other kinds' details are not checked.
bool detail_fits(const std::string& kind, const std::string& detail) {
  // Compares the text, not the pointer, because kind is a std::string. The indexes depend on the
  // order of the disaster table: reordering it would attach these details to the wrong kinds.
  if (kind == disaster[0]) return detail == "You lost some eb in a bad deal";
  if (kind == disaster[1]) return detail == "Imprisoned for 6 months";
  if (kind == disaster[2]) return detail == "You lost 1 point of Reflexes";
  if (kind == disaster[6]) return detail.starts_with("The accusation is ");
  if (kind == disaster[9]) {
    return detail == "A nervous disorder" || detail == "A mental problem" ||
           detail == "Major psychosis.  Voices, violent, irrational, etc.";
  }
  // An unknown kind also ends up here and passes; check_disaster has already reported it through
  // the table lookup.
  return true;
}

// A disaster's three lines: its kind, the kind's detail, the reaction; and
// what the detail took from the money and the statistics.
void check_disaster(const std::vector<std::string>& lines,
                    const std::string& where, SheetFacts& facts, Problems& p) {
  p.expect(lines.size() == 3, where + "a disaster has three lines");
  // expect does not stop the check, so this return is what keeps lines[0] to lines[2] from being
  // read when they are not there.
  if (lines.size() != 3) return;
  const std::string& kind = lines[0];
  const std::string& detail = lines[1];
  p.expect_in(disaster, kind, where + "disaster kind");
  p.expect(detail_fits(kind, detail),
           where + "'" + detail + "' after '" + kind + "'");
  if (kind == disaster[0]) {
    // A bad deal costs between 100 and 1000, so the larger loss moves the lower bound. Two bad
    // deals give a range of -2000 to -200.
    facts.eb_min_change -= 1000;
    facts.eb_max_change -= 100;
  }
  if (kind == disaster[2]) facts.ref_lost += 1;
  // From here on the loss is recognised by the detail's own text, whatever the kind. A nervous
  // disorder costs only Reflexes, a mental problem only cl_lost, and the psychosis one point of
  // both.
  if (detail == "Horribly disfigured from accident") facts.att_lost += 5;
  if (detail == "A nervous disorder") facts.ref_lost += 1;
  if (detail == "A mental problem") facts.cl_lost += 1;
  if (detail == "Major psychosis.  Voices, violent, irrational, etc.") {
    facts.cl_lost += 1;
    facts.ref_lost += 1;
  }
  p.expect_in(gonna_do, lines[2], where + "reaction");
}

// A stroke of luck: its kind, then a detail line unless it brought money.
void check_luck(const std::vector<std::string>& lines, const std::string& where,
                SheetFacts& facts, Problems& p) {
  p.expect(!lines.empty(), where + "a stroke of luck names its kind");
  if (lines.empty()) return;
  const std::string& kind = lines[0];
  p.expect_in(lucky, kind, where + "luck kind");
  // These two kinds bring money and stand alone on the sheet; any other kind needs exactly one
  // more line.
  const bool money = kind == lucky[1] || kind == lucky[2];
  p.expect(lines.size() == (money ? 1u : 2u),
           where + "'" + kind + (money ? "' has no detail line" : "' has one detail line"));
  if (money) {
    // The reverse of a bad deal: a gain of 100 to 1000 raises the lower bound by the least and the
    // upper bound by the most.
    facts.eb_min_change += 100;
    facts.eb_max_change += 1000;
  }
  // The size is tested again because a wrong count was only recorded above, and lines[1] may not
  // exist.
  if (kind == lucky[0] && lines.size() == 2) {
    p.expect(lines[1].starts_with("It's in the "), where + "connection '" + lines[1] + "'");
  }
}

// The kinds of year whose further lines are each drawn from a table.
struct YearKind {
  const char* heading;
  // One table for each line after the heading, in the order printed. An empty list means that the
  // heading stands alone.
  std::vector<Table> lines;
  // Whether the year must also describe a person; check_year reports a mismatch in either
  // direction.
  bool person;
};

// Disasters and strokes of luck are left out because their later lines depend on the first one,
// which a fixed list of tables cannot express. A new kind of year with independent lines needs
// only a row here.
const YearKind kDrawnYears[] = {
    {"Made an enemy", {enemy, cause, whatcha_do, resources}, true},
    {"Made a friend", {buddy}, true},
    {"Tragic love affair", {tragic_love, mutual_feel}, true},
    {"Love affair with problems", {problem_love, mutual_feel}, true},
    {"Happy love affair", {}, false},
    {"Fast affairs and hot dates", {}, false},
    {"Nothing happened this year", {}, false},
};

void check_year(const sheet::Year& year, int age, SheetFacts& facts,
                Problems& p) {
  const std::string where = "year " + std::to_string(age) + ": ";
  // Stays false for disasters and strokes of luck, so a person met in such a year is reported.
  bool person = false;
  if (year.heading == "Disaster Strikes") {
    check_disaster(year.lines, where, facts, p);
  } else if (year.heading == "You get lucky") {
    check_luck(year.lines, where, facts, p);
  } else {
    const YearKind* kind = nullptr;
    for (const YearKind& k : kDrawnYears) {
      if (year.heading == k.heading) kind = &k;
    }
    p.expect(kind != nullptr, where + "kind '" + year.heading + "'");
    // With an unknown heading there is no telling how many lines or whether a person belongs, so
    // the one message about the kind is enough.
    if (kind == nullptr) return;
    person = kind->person;
    p.expect(year.lines.size() == kind->lines.size(),
             where + std::to_string(year.lines.size()) + " lines after '" +
                 year.heading + "'");
    // Bounded by both lists: after a wrong count the lines that do pair up are still checked, and
    // neither list is overrun.
    for (size_t k = 0; k < year.lines.size() && k < kind->lines.size(); ++k) {
      p.expect_in(kind->lines[k], year.lines[k],
                  where + "line " + std::to_string(k + 2));
    }
  }
  p.expect(year.has_person == person,
           where + (person ? "no person met" : "a person met in a year that brings none"));
  // Depends on what the sheet holds, not on what the kind calls for, so an unexpected person is
  // still checked in detail.
  if (year.has_person) check_person(year.person, where, p);
}

void check_history(const std::vector<sheet::Year>& history, SheetFacts& facts,
                   Problems& p) {
  for (size_t k = 0; k < history.size(); ++k) {
    // The first year told is age 16, so index 2 is year 18.
    check_year(history[k], 16 + static_cast<int>(k), facts, p);
  }
  // The age follows from the number of years: none means 16, and twelve mean 28.
  facts.age = 16 + static_cast<int>(history.size());
}

// The entry of the skill table of `names` that the skill is, or -1: its
// tag, and its text from the tag's seven columns on, without the padding.
int skill_entry(const sheet::Skill& skill, sheet::SkillNames names) {
  const bool short_names = names == sheet::SkillNames::short_names;
  const char* const* table = short_names ? short_skills : long_skills;
  const std::string tag = "(" + skill.category + ")";
  // The long table joins name and description with " - ", so the parsed parts are put back
  // together the same way before comparing.
  const std::string text =
      short_names ? skill.name : skill.name + " - " + skill.description;
  for (int k = 0; k < kSkillCount; ++k) {
    const std::string_view entry = table[k];
    // The tag is tested first, then everything from column 7 on. A three-letter category makes a
    // tag of 5 characters, and the 2 columns after it are skipped without being compared.
    if (entry.starts_with(tag) && sheet::trim_right(entry.substr(7)) == text) return k;
  }
  return -1;
}

// True when the quirk is an entry of `table` (its description in the 45
// columns before the cost) at that entry's cost.
bool quirk_in(const sheet::Quirk& quirk, Table table) {
  for (const char* entry : table) {
    // Text and cost must match in the same entry, so a known description at another entry's cost
    // is refused.
    if (sheet::trim_right(std::string_view(entry).substr(0, 45)) == quirk.text &&
        quirk_cost(entry) == quirk.cost) {
      return true;
    }
  }
  return false;
}

// A quirk line is a vampire's or were-wolf's quirk at its cost, or one of
// the were-creatures' fixed notes.
bool is_quirk(const sheet::Quirk& quirk) {
  static const char* const notes[] = {
      "Silver weapons do not cause addition damage.",
      "During full moon:  REF +2, BOD +2, STUN -4, for 10 turns.",
      "During full moon:  -1 pt EMP/day until you have killed.",
      "+2 Awareness bonus when dealing with smell or hearing.",
      "Silver weapons cause 5 times normal damage."};
  // The presence of a cost decides where to look: a note is never sought among the quirks, nor a
  // quirk with a cost among the notes.
  if (!quirk.has_cost) return in_table(quirk.text, notes);
  return quirk_in(quirk, vquirks) || quirk_in(quirk, wquirks);
}

// The label whose only goes into the message. An empty list passes, which is the normal case for a
// character without that nature.
void check_quirks(const std::vector<sheet::Quirk>& quirks, const char* whose,
                  Problems& p) {
  for (const sheet::Quirk& quirk : quirks) {
    p.expect(is_quirk(quirk), std::string(whose) + " quirk '" + quirk.text + "'");
  }
}

void check_character(const sheet::Character& c, SheetFacts& facts,
                     Problems& p) {
  p.expect_in(roles, c.role, "role");
  check_look(c.look, "the character's", p);
  p.expect(c.skills.size() >= 10 && c.skills.size() <= 120,
           std::to_string(c.skills.size()) + " skills, not 10 to 120");
  for (const sheet::Skill& skill : c.skills) {
    // The sheet's own choice of short or long names selects the table to search.
    const int entry = skill_entry(skill, c.names);
    p.expect(entry >= 0, "skill '(" + skill.category + ") " + skill.name +
                             "' is not in its table");
    // Added even when the entry is -1, so facts.skills keeps the same length and order as the
    // skills on the sheet.
    facts.skills.push_back(SkillFact{entry, skill.level});
  }
  check_quirks(c.vampire.quirks, "vampire", p);
  check_quirks(c.lycanthrope.quirks, "lycanthrope", p);
  check_quirks(c.were_wolf.quirks, "were-wolf", p);
}

// Reads `text` with synthra-sheet's reader: the reader's own error, or
// empty when it read one whole sheet and nothing after it.
std::string read_sheet(const std::string& text, sheet::Character& character) {
  // fmemopen takes a writable buffer, hence the copy, which has to last until the stream is
  // closed.
  std::string bytes = text;
  std::FILE* stream = fmemopen(bytes.data(), bytes.size(), "r");
  if (stream == nullptr) return "cannot read the sheet from memory";
  std::string error;
  {
    // The inner block ends the reader's life before the stream it reads from is closed.
    sheet::LineReader in(stream, "sheet");
    if (!sheet::read_text(in, character)) {
      error = in.error();
    } else if (in.peek() != nullptr) {
      error = "sheet:" + std::to_string(in.number()) + ": a second sheet follows";
    }
  }
  std::fclose(stream);
  return error;
}

std::vector<std::string> check_sheet(const std::string& text,
                                     sheet::Program program, SheetFacts& facts) {
  std::vector<std::string> problems;
  Problems p{problems};
  // Clears what an earlier call left, so a test can reuse one SheetFacts for several sheets
  // without their totals adding up.
  facts = SheetFacts{};
  const std::string error = read_sheet(text, facts.character);
  // After a parse error the character may be only partly filled, so the error is returned alone
  // and no rule is checked.
  if (!error.empty()) return {error};
  const sheet::Character& c = facts.character;
  const bool synthra = program == sheet::Program::synthra;
  p.expect(c.program == program,
           synthra ? "a fateline sheet, not synthra's" : "a synthra sheet, not fateline's");
  // Goes by the program the sheet names, not the one asked for: a synthra sheet passed to the
  // fateline check is reported as the wrong kind and still has its character checked.
  if (c.program == sheet::Program::synthra) check_character(c, facts, p);
  check_family(c.family, p);
  check_history(c.history, facts, p);
  return problems;
}

}  // namespace

// An empty result means that no rule was broken. The facts can be used even when there are
// problems, as long as the sheet could be parsed.
std::vector<std::string> check_fateline_sheet(const std::string& text,
                                              SheetFacts& facts) {
  return check_sheet(text, sheet::Program::fateline, facts);
}

std::vector<std::string> check_synthra_sheet(const std::string& text,
                                             SheetFacts& facts) {
  return check_sheet(text, sheet::Program::synthra, facts);
}
