#include "html_sheet.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "html_parts.h"
#include "json_fields.h"
#include "lines.h"
#include "psychic_categories.h"
#include "role_names.h"

namespace sheet {

namespace {

// The page's only style sheet. Without a page size the printer's paper is
// used; the sheet's width fits A4 (210 mm) and US Letter (216 mm) alike,
// and its front page fits the shorter Letter page.
//
// A sheet is two blocks: the front, for play (statistics, skills and the
// fields a pen fills in), and the back (look, family, natures, history),
// which starts a new printed page. The back is a table whose header row is
// the running header, so that every printed page after the front names
// the character, however far the back runs on.
constexpr std::string_view kStyle = R"(
@page { margin: 10mm 11mm; }
* { box-sizing: border-box; }
body { margin: 0; color: #111; background: #fff;
  font: 8.5pt/1.25 "DejaVu Sans", "Liberation Sans", Arial, Helvetica, sans-serif; }
.sheet { max-width: 186mm; margin: 0 auto; overflow-wrap: anywhere; }
.sheet + .sheet { break-before: page; page-break-before: always; }
header { display: flex; flex-wrap: wrap; gap: 1mm 4mm; justify-content: space-between;
  align-items: flex-end; border-bottom: 3px solid #111; padding-bottom: 1.5mm; margin-bottom: 2mm; }
h1 { font-size: 15pt; margin: 0; letter-spacing: .08em; text-transform: uppercase; }
.kind { font-size: 8pt; color: #555; margin: 0; }
.handle { font-size: 11pt; font-weight: bold; }
.blank { display: inline-block; width: 62mm; max-width: 60vw; border-bottom: 1px solid #111;
  height: 1.1em; vertical-align: bottom; }
.role { margin: 0 0 1mm; }
h2 { font-size: 8.5pt; text-transform: uppercase; letter-spacing: .06em; margin: 2.2mm 0 1mm;
  border-bottom: 1.5px solid #111; break-after: avoid; page-break-after: avoid; }
h3 { font-size: 9pt; margin: 1.8mm 0 .6mm; break-after: avoid; page-break-after: avoid; }
p { margin: .8mm 0; }
.stats { display: grid; grid-template-columns: repeat(auto-fill, minmax(19mm, 1fr)); gap: 1.2mm; }
.stat { border: 1.5px solid #111; border-radius: 2mm; text-align: center; padding: .5mm .4mm;
  break-inside: avoid; min-width: 0; }
.stat b { display: block; font-size: 7.5pt; letter-spacing: .05em; }
.stat .value { display: block; font-size: 13pt; font-weight: bold; line-height: 1.05; }
.stat small { display: block; font-size: 5.5pt; color: #444; white-space: nowrap;
  overflow: hidden; text-overflow: ellipsis; }
.money { display: flex; flex-wrap: wrap; gap: 1.5mm 5mm; margin-top: 1.5mm; }
.money div { border: 1px solid #111; padding: .6mm 2mm; }
.columns { display: grid; grid-template-columns: repeat(auto-fit, minmax(80mm, 1fr)); gap: 0 6mm; }
.columns > * { min-width: 0; }
.keep { break-inside: avoid; page-break-inside: avoid; }
dl { display: grid; grid-template-columns: max-content minmax(0, 1fr); gap: .2mm 3mm; margin: 0; }
dt { font-weight: bold; }
dd { margin: 0; min-width: 0; }
table { width: 100%; border-collapse: collapse; }
th, td { text-align: left; padding: .25mm 1.2mm; border-bottom: .5px solid #999; vertical-align: top; }
th { border-bottom: 1px solid #111; font-size: 7pt; text-transform: uppercase; white-space: nowrap; }
tr { break-inside: avoid; page-break-inside: avoid; }
td.level, th.level { text-align: right; width: 11mm; font-weight: bold; }
td.tag { width: 12mm; font-size: 7.5pt; }
.description { display: block; color: #444; font-size: 7.5pt; }
ul { margin: 0; padding-left: 4.5mm; }
.cost { font-weight: bold; }
.quirks { columns: 3 50mm; column-gap: 5mm; font-size: 8pt; }
.quirks li { break-inside: avoid; }
.person { font-size: 7.5pt; margin: .3mm 0 0; }
.none { color: #555; font-style: italic; }
.play { display: flex; flex-wrap: wrap; gap: 1.5mm 4mm; align-items: flex-start; }
.wounds { display: flex; flex-wrap: wrap; gap: 1mm 1.6mm; }
.wound { text-align: center; font-size: 6.5pt; font-weight: bold; text-transform: uppercase; }
.wound b { display: block; }
.box { display: inline-block; width: 3.2mm; height: 3.2mm; border: 1px solid #111; margin: 0 .1mm; }
.tally { display: flex; flex-wrap: wrap; gap: 1.5mm; }
.tally div { border: 1.5px solid #111; border-radius: 1.5mm; text-align: center; min-width: 14mm;
  padding: .3mm 1mm; font-size: 7pt; font-weight: bold; text-transform: uppercase; }
.tally strong, .tally .fill { display: block; font-size: 12pt; min-height: 5mm; line-height: 1.2; }
.fields td { height: 5.2mm; }
.lines div { height: 5.2mm; border-bottom: .5px solid #999; }
.running .blank { width: 40mm; }
.running strong { white-space: normal; }
.values { margin: .3mm 0; }
.back { break-before: page; page-break-before: always; }
.back > thead > tr > td, .back > tbody > tr > td { padding: 0; border: 0; white-space: normal; }
.back > tbody > tr { break-inside: auto; page-break-inside: auto; }
.back > tbody { line-height: 1.2; }
.year:last-child, .year ul, .year .person:last-child { margin-bottom: 0; }
.running { display: flex; flex-wrap: wrap; gap: 0 4mm; justify-content: space-between; white-space: nowrap;
  border-bottom: 1.5px solid #111; padding-bottom: 1mm; margin-bottom: 1mm; font-size: 8.5pt; }
.year { break-inside: avoid; page-break-inside: avoid; border-left: 2px solid #111;
  padding-left: 2mm; margin: 0 0 1.2mm; font-size: 7.8pt; }
.year h3 { margin-top: 0; font-size: 7.8pt; }
dd, li, td, h3, strong, .person { white-space: pre-wrap; }
@media screen {
  body { background: #bbb; padding: 8mm 0; }
  .sheet { background: #fff; padding: 12mm; margin: 0 auto 8mm; box-shadow: 0 1mm 4mm #0006; }
  .back { margin-top: 8mm; }
}
@media screen and (max-width: 600px) {
  body { padding: 0; }
  .sheet { padding: 4mm; margin: 0 0 4mm; }
  .columns { display: block; }
}
)";

// The wound levels of the wound track, four boxes each.
constexpr std::array<std::string_view, 10> kWoundLevels = {
    "Light", "Serious", "Critical", "Mortal 0", "Mortal 1",
    "Mortal 2", "Mortal 3", "Mortal 4", "Mortal 5", "Mortal 6"};
constexpr int kBoxesPerWound = 4;

// The armour's locations, an SP box each.
constexpr std::array<std::string_view, 6> kArmourLocations = {
    "Head", "Torso", "R. Arm", "L. Arm", "R. Leg", "L. Leg"};

// The columns of the weapon table, and its rows to fill in.
constexpr std::array<std::string_view, 6> kWeaponColumns = {
    "Weapon", "Type", "WA", "Damage", "Shots", "ROF"};
constexpr int kWeaponRows = 4;
constexpr int kCyberwareRows = 4;
constexpr int kGearLines = 4;
constexpr int kNoteLines = 3;

// The statistics beside the wound track.
constexpr int kBtm = 14;
constexpr int kSave = 16;
static_assert(kBtm < kStatCount && kSave < kStatCount);

// The skill rows of one column on the front, in which a skill takes one
// line with short names and two with long ones (its description below).
constexpr std::size_t kFrontSkillRows[] = {14, 9};
// Up to this many skills stand in one column, more in two.
constexpr std::size_t kOneColumnSkills = 8;

// The look lines as terms of a description list.
void put_look_terms(std::string& out, const Look& look, bool own) {
  for (int i = 0; i < kLookLines; ++i) {
    put_text(out, "dt", label_of(look_form(i, own).before));
    put_text(out, "dd", look[static_cast<std::size_t>(i)]);
  }
}

// `count` empty elements `tag` of the class `cls`, for a pen to fill.
void put_empty(std::string& out, std::string_view tag, std::string_view cls, int count) {
  for (int i = 0; i < count; ++i) put_text(out, tag, "", cls);
}

void put_money(std::string& out, const Character& c) {
  out += "<div class=\"money\"><div>Starting Eurobucks: ";
  put_number(out, "strong", c.money);
  out += "</div>";
  if (c.program == Program::synthra) {
    out += "<div>";
    if (c.employed) {
      out += "Monthly wage: ";
      put_number(out, "strong", c.wage);
    } else {
      out += "<strong>Unemployed</strong>";
    }
    out += "</div>";
  }
  out += "</div>\n";
}

void put_stats(std::string& out, const Character& c) {
  out += "<section class=\"keep\"><h2>Statistics</h2><div class=\"stats\">\n";
  for (int i = 0; i < kStatCount; ++i) {
    out += "<div class=\"stat\">";
    put_text(out, "b", kStatKeys[i]);
    put_number(out, "span", c.stat[static_cast<std::size_t>(i)], "value");
    put_text(out, "small", stat_name(i));
    out += "</div>\n";
  }
  out += "</div>\n";
  put_money(out, c);
  out += "</section>\n";
}

// fateline's numbers are what its history added to or took from a
// statistic: only those that changed are named.
void put_adjustments(std::string& out, const Character& c) {
  out += "<section class=\"keep\"><h2>History adjustments</h2>\n<p>";
  const std::vector<int> adjusted = adjusted_stats(c);
  if (adjusted.empty()) out += "<span class=\"none\">none</span>";
  for (std::size_t k = 0; k < adjusted.size(); ++k) {
    const int i = adjusted[k];
    const int value = c.stat[static_cast<std::size_t>(i)];
    if (k > 0) out += ", ";
    put_escaped(out, stat_name(i));
    out += " (";
    put_escaped(out, kStatKeys[i]);
    out += ") ";
    put_text(out, "strong", (value > 0 ? "+" : "") + std::to_string(value));
  }
  out += "</p>\n";
  put_money(out, c);
  out += "</section>\n";
}

// A statistic beside the wound track: its value, or a box to fill in
// where the sheet has none (fateline's numbers are not statistics).
void put_tally(std::string& out, const Character& c, int i) {
  out += "<div>";
  put_escaped(out, kStatKeys[i]);
  if (c.program == Program::synthra) {
    put_number(out, "strong", c.stat[static_cast<std::size_t>(i)]);
  } else {
    out += "<span class=\"fill\"></span>";
  }
  out += "</div>";
}

// The wound track, BTM and Save, and the armour's SP by location.
void put_condition(std::string& out, const Character& c) {
  out += "<section class=\"keep\"><h2>Wounds and armour</h2>\n<div class=\"play\">"
         "<div class=\"wounds\">";
  for (std::string_view level : kWoundLevels) {
    out += "<div class=\"wound\">";
    put_text(out, "b", level);
    put_empty(out, "span", "box", kBoxesPerWound);
    out += "</div>";
  }
  out += "</div>\n<div class=\"tally\">";
  put_tally(out, c, kBtm);
  put_tally(out, c, kSave);
  out += "</div>\n<div class=\"tally\">";
  for (std::string_view location : kArmourLocations) {
    out += "<div>";
    put_escaped(out, location);
    out += " SP<span class=\"fill\"></span></div>";
  }
  out += "</div></div></section>\n";
}

// One table of skills, its header above every part a page break makes.
void put_skill_table(std::string& out, std::span<const Skill> skills, bool long_names) {
  out += "<table class=\"skills\"><thead><tr><th>Tag</th><th>Skill</th>"
         "<th class=\"level\">Level</th></tr></thead><tbody>\n";
  for (const Skill& s : skills) {
    out += "<tr>";
    put_text(out, "td", s.category, "tag");
    out += "<td>";
    put_escaped(out, s.name);
    if (long_names) put_text(out, "small", s.description, "description");
    out += "</td>";
    put_number(out, "td", s.level, "level");
    out += "</tr>\n";
  }
  out += "</tbody></table>";
}

// Skills in one column when few, else in two, the first half on the left.
void put_skill_columns(std::string& out, std::span<const Skill> skills, bool long_names) {
  if (skills.size() <= kOneColumnSkills) {
    put_skill_table(out, skills, long_names);
    return;
  }
  const std::size_t left = (skills.size() + 1) / 2;
  out += "<div class=\"columns\"><div>";
  put_skill_table(out, skills.first(left), long_names);
  out += "</div><div>";
  put_skill_table(out, skills.subspan(left), long_names);
  out += "</div></div>";
}

// The skills the front has room for; the rest go on the back.
std::size_t front_skill_count(const Character& c) {
  const bool long_names = c.names == SkillNames::long_names;
  const std::size_t room = 2 * kFrontSkillRows[long_names ? 1 : 0];
  return c.skills.size() < room ? c.skills.size() : room;
}

void put_skills(std::string& out, const Character& c) {
  const std::span<const Skill> skills(c.skills);
  out += "<section><h2>Skills</h2>\n";
  if (skills.empty()) put_text(out, "p", "No skills", "none");
  put_skill_columns(out, skills.first(front_skill_count(c)),
                    c.names == SkillNames::long_names);
  out += "</section>\n";
}

void put_more_skills(std::string& out, const Character& c) {
  const std::span<const Skill> rest = std::span<const Skill>(c.skills).subspan(front_skill_count(c));
  if (rest.empty()) return;
  out += "<section><h2>Skills, continued</h2>\n";
  put_skill_columns(out, rest, c.names == SkillNames::long_names);
  out += "</section>\n";
}

// The fields filled in during play: weapons, cyberware, gear and notes.
void put_equipment(std::string& out) {
  out += "<section class=\"keep\"><h2>Weapons</h2><table class=\"fields\"><thead><tr>";
  for (std::string_view column : kWeaponColumns) put_text(out, "th", column);
  out += "</tr></thead><tbody>";
  for (int r = 0; r < kWeaponRows; ++r) {
    out += "<tr>";
    put_empty(out, "td", "", static_cast<int>(kWeaponColumns.size()));
    out += "</tr>";
  }
  out += "</tbody></table></section>\n<div class=\"columns keep\"><section><h2>Cyberware</h2>"
         "<table class=\"fields\"><thead><tr><th>Cyberware</th><th>Humanity cost</th></tr>"
         "</thead><tbody>";
  for (int r = 0; r < kCyberwareRows; ++r) out += "<tr><td></td><td></td></tr>";
  out += "</tbody></table></section>\n<section><h2>Gear</h2><div class=\"lines\">";
  put_empty(out, "div", "", kGearLines + 1);
  out += "</div></section></div>\n<section class=\"keep\"><h2>Notes</h2><div class=\"lines\">";
  put_empty(out, "div", "", kNoteLines);
  out += "</div></section>\n";
}

void put_family_section(std::string& out, const Family& f) {
  out += "<section class=\"keep\"><h2>Family background</h2>\n<ul>";
  for (const std::string& line : f.lines) put_text(out, "li", line);
  out += "</ul>\n";
  if (f.siblings.empty()) {
    put_text(out, "p", kOnlyChild.before);
  } else {
    out += "<h3>Siblings</h3><table><thead><tr><th>#</th><th>Sex</th>"
           "<th>Age</th><th>Feeling towards you</th></tr></thead><tbody>\n";
    for (std::size_t i = 0; i < f.siblings.size(); ++i) {
      out += "<tr>";
      put_number(out, "td", static_cast<long>(i));
      put_text(out, "td", f.siblings[i].sex);
      put_text(out, "td", f.siblings[i].age);
      put_text(out, "td", f.siblings[i].feeling);
      out += "</tr>\n";
    }
    out += "</tbody></table>";
  }
  out += "</section>\n";
}

void put_quirks(std::string& out, const std::vector<Quirk>& quirks) {
  if (quirks.empty()) return;
  out += "<ul class=\"quirks\">";
  for (const Quirk& q : quirks) {
    out += "<li>";
    put_escaped(out, q.text);
    if (q.has_cost) {
      out += " ";
      put_text(out, "span", cost_text(q.cost), "cost");
    }
    out += "</li>";
  }
  out += "</ul>\n";
}

// Each nature the character has, kept whole, with its values and quirks;
// then one line naming those it has not.
void put_natures_section(std::string& out, const Character& c) {
  out += "<section><h2>Natures</h2>\n";
  std::vector<std::string_view> absent;
  if (c.vampire.present) {
    out += "<div class=\"keep\"><h3>Vampire</h3><p class=\"values\">Vampire years ";
    put_number(out, "strong", c.vampire.years);
    out += " · Feeds every <strong>";
    put_escaped(out, std::to_string(c.vampire.feed));
    out += " days</strong> · Heals per day ";
    put_number(out, "strong", c.vampire.heal);
    out += "</p>";
    put_quirks(out, c.vampire.quirks);
    out += "</div>";
  } else {
    absent.push_back("Not a vampire");
  }
  if (c.lycanthrope.present) {
    out += "<div class=\"keep\"><h3>Lycanthrope</h3>";
    put_quirks(out, c.lycanthrope.quirks);
    out += "</div>";
  } else {
    absent.push_back("Not a lycanthrope");
  }
  if (c.were_wolf.present) {
    out += "<div class=\"keep\"><h3>Were-wolf</h3>";
    put_quirks(out, c.were_wolf.quirks);
    out += "<p class=\"values\">Were-wolf years ";
    put_number(out, "strong", c.were_wolf.years);
    out += " · Must kill <strong>3 times each full moon</strong> · Heals per day ";
    put_number(out, "strong", c.were_wolf.heal);
    out += "</p></div>";
  } else {
    absent.push_back("Not a were-wolf");
  }
  if (c.psychic.present) {
    out += "<div class=\"keep\"><h3>Psychic powers</h3><p>Psychic categories: ";
    put_escaped(out, psychic_categories_in_words(c.psychic.psycat));
    out += "</p></div>";
  } else {
    absent.push_back("No psychic powers");
  }
  if (!absent.empty()) {
    out += "<p class=\"none\">";
    for (std::size_t k = 0; k < absent.size(); ++k) {
      if (k > 0) out += " · ";
      put_escaped(out, absent[k]);
    }
    out += "</p>";
  }
  out += "</section>\n";
}

// The person a year brought, their traits run on in one paragraph.
void put_person(std::string& out, const Person& person) {
  out += "<p class=\"person\"><b>Sex</b> ";
  put_escaped(out, person.sex);
  out += " · <b>Their role</b> ";
  put_escaped(out, person.role);
  for (int i = 0; i < kLookLines; ++i) {
    out += " · <b>";
    put_escaped(out, label_of(look_form(i, false).before));
    out += "</b> ";
    put_escaped(out, person.look[static_cast<std::size_t>(i)]);
  }
  out += "</p>";
}

// A year's height on the page, in lines: its heading, its lines, a gap,
// and the person it brought, whose traits run on for about five lines.
std::size_t year_lines(const Year& y) {
  return 2 + y.lines.size() + (y.has_person ? 5 : 0);
}

// The number of years in the left column that makes the two columns the
// most even: the left one never the shorter by more than a year.
std::size_t left_years(const std::vector<Year>& history) {
  std::size_t total = 0;
  for (const Year& y : history) total += year_lines(y);
  std::size_t left = 0, height = 0;
  while (left < history.size() && 2 * (height + year_lines(history[left])) <= total + year_lines(history[left])) {
    height += year_lines(history[left]);
    ++left;
  }
  return left;
}

void put_year(std::string& out, const Year& y, int age) {
  out += "<div class=\"year\"><h3>Age ";
  out += std::to_string(age);
  out += ": ";
  put_escaped(out, y.heading);
  out += "</h3>";
  put_list(out, y.lines);
  if (y.has_person) put_person(out, y.person);
  out += "</div>\n";
}

// The years in two columns read down, the left one first.
void put_history(std::string& out, const std::vector<Year>& history) {
  out += "<section><h2>Life history</h2>\n";
  if (history.empty()) put_text(out, "p", "No years yet: the character is 16", "none");
  const std::size_t left = left_years(history);
  out += "<div class=\"columns\"><div>";
  for (std::size_t k = 0; k < history.size(); ++k) {
    if (k == left) out += "</div><div>";
    put_year(out, history[k], kFirstAge + static_cast<int>(k));
  }
  if (left == history.size()) out += "</div><div>";
  out += "</div></div></section>\n";
}

// "synthra character, age 24": the program that made the sheet, and the age.
std::string kind_of(const Character& c) {
  std::string kind = c.program == Program::synthra ? "synthra character" : "fateline life history";
  return kind + ", age " + std::to_string(age_of(c));
}

// The header of every page after the front, by which loose pages of a
// party are told apart: the Handle line, the role, the age and the page.
void put_running_header(std::string& out, const Character& c,
                        std::string_view name) {
  out += "<div class=\"running\"><strong>";
  put_handle(out, name);
  out += "</strong><span>";
  if (c.program == Program::synthra) {
    out += "Role: ";
    put_text(out, "strong", role_in_one_line(c.role));
    out += " · age " + std::to_string(age_of(c));
  } else {
    put_escaped(out, kind_of(c));
  }
  out += "</span><span>page 2</span></div>";
}

void put_front(std::string& out, const Character& c, std::string_view name) {
  const bool synthra = c.program == Program::synthra;
  out += "<div class=\"front\">\n<header><div><h1>Character sheet</h1><p class=\"kind\">";
  put_escaped(out, kind_of(c));
  out += "</p></div><div class=\"handle\">";
  put_handle(out, name);
  out += "</div></header>\n";
  if (synthra) {
    out += "<p class=\"role\">Role: ";
    put_text(out, "strong", role_in_one_line(c.role));
    out += "</p>\n";
    put_stats(out, c);
  } else {
    put_adjustments(out, c);
  }
  put_condition(out, c);
  if (synthra) put_skills(out, c);
  put_equipment(out);
  out += "</div>\n";
}

void put_back(std::string& out, const Character& c, std::string_view name) {
  const bool synthra = c.program == Program::synthra;
  out += "<table class=\"back\"><thead><tr><td>";
  put_running_header(out, c, name);
  out += "</td></tr></thead><tbody><tr><td>\n";
  if (synthra) {
    put_more_skills(out, c);
    out += "<div class=\"columns\"><section class=\"keep\"><h2>Look and motivations</h2>\n<dl>";
    put_look_terms(out, c.look, true);
    out += "</dl></section>\n<div>";
    put_family_section(out, c.family);
    out += "</div></div>\n";
    put_natures_section(out, c);
  } else {
    put_family_section(out, c.family);
  }
  put_history(out, c.history);
  out += "</td></tr></tbody></table>\n";
}

}  // namespace

void write_html_start(std::string& out) {
  put_page_start(out, "Character sheets", kStyle);
}

void write_html_sheet(const Character& c, int number, std::string_view name,
                      std::string& out) {
  out += "<article class=\"sheet\" id=\"sheet-" + std::to_string(number) + "\">\n";
  put_front(out, c, name);
  put_back(out, c, name);
  out += "</article>\n";
}

void write_html_end(std::string& out) { put_page_end(out); }

}  // namespace sheet
