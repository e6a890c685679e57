#include "html_sheet.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "back_pages.h"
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
// A sheet is the front, for play (statistics, skills and the fields a
// pen fills in), and the back (look, family, natures, history), whose pages
// are laid out here, each starting a new printed page under its running
// header with its own number. Each page of the back is a table whose
// header row is that running header, so that a page the estimate made too
// full still names the character where it runs on.
constexpr std::string_view kStyle = R"(
@page { margin: 8mm 11mm; }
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
.stat .value { display: block; font-size: 13pt; font-weight: bold; line-height: 1.05;
  min-height: 1.05em; }
.stat small { display: block; font-size: 5.5pt; color: #444; white-space: nowrap;
  overflow: hidden; text-overflow: ellipsis; }
.money { display: flex; flex-wrap: wrap; gap: 1.5mm 3mm; margin-top: 1.5mm; }
.money > div { border: 1px solid #111; padding: .5mm 1.5mm; }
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
.description { color: #444; font-size: 7.5pt; }
.description::before { content: "\2013\a0"; }
table.long td { line-height: 1.15; }
ul { margin: 0; padding-left: 4.5mm; }
.cost { font-weight: bold; }
.nature > h3, .nature > p { display: inline; margin: 0; }
.nature > h3 { font-size: 8.5pt; }
.nature > h3 + p::before { content: "\a0\00b7  "; }
.nature { margin: 1mm 0; }
.quirks { list-style: none; padding: 0; font-size: 7.5pt; }
.quirks li { display: inline; }
.quirks li + li::before { content: "\a0\00b7  "; }
.person { font-size: 7pt; margin: .3mm 0 0; }
.none { color: #555; font-style: italic; }
.play { display: flex; flex-wrap: wrap; gap: 1.5mm 4mm; align-items: flex-start; }
.wounds { display: grid; grid-template-columns: repeat(10, minmax(0, 1fr)); gap: .4mm 1.2mm;
  margin-bottom: 1.2mm; }
.wound { text-align: center; font-size: 6.5pt; font-weight: bold; text-transform: uppercase;
  white-space: nowrap; }
.wound b { display: block; }
.effect { font-size: 6pt; line-height: 1.15; text-align: center; color: #222;
  border-top: .5px solid #999; padding-top: .2mm; }
.effect b { white-space: nowrap; }
.effect .named { display: none; }
.money div.humanity, .money .cash { display: flex; gap: 1.2mm; align-items: center; }
.money .fill { display: inline-block; width: 11mm; height: 3.6mm; border-bottom: 1px solid #111; }
.humanity .track { margin-left: 1mm; white-space: nowrap; }
.humanity .box { width: 2.6mm; height: 2.6mm; }
.weapons td.ammo { width: 42mm; line-height: 0; padding-top: .5mm; }
.shot { display: inline-block; width: 2.1mm; height: 2.1mm; border: .5px solid #111;
  margin: 0 .2mm .2mm 0; }
.thirds { display: grid; grid-template-columns: repeat(auto-fit, minmax(55mm, 1fr)); gap: 0 5mm; }
.thirds > * { min-width: 0; }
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
.back + .back { margin-top: 0; }
.back > thead > tr > td, .back > tbody > tr > td { padding: 0; border: 0; white-space: normal; }
.back > tbody > tr { break-inside: auto; page-break-inside: auto; }
.back > tbody { line-height: 1.2; }
.year:last-child, .year ul, .year .person:last-child { margin-bottom: 0; }
.running { display: flex; flex-wrap: wrap; gap: 0 4mm; justify-content: space-between; white-space: nowrap;
  border-bottom: 1.5px solid #111; padding-bottom: 1mm; margin-bottom: 1mm; font-size: 8.5pt; }
.year { break-inside: avoid; page-break-inside: avoid; border-left: 2px solid #111;
  padding-left: 2mm; margin: 0 0 1.2mm; font-size: 7.5pt; }
.year h3 { margin-top: 0; font-size: 7.5pt; }
.year ul { list-style: none; padding: 0; }
.year li { display: inline; }
.year li + li::before { content: "\a0\00b7  "; }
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
  .wounds { grid-template-columns: repeat(5, minmax(0, 1fr)); }
  .effect { grid-column: 1 / -1 !important; text-align: left; }
  .effect .named { display: inline; font-weight: bold; }
  .weapons td.ammo { width: auto; }
}
)";

// The wound levels of the wound track, four boxes each.
constexpr std::array<std::string_view, 10> kWoundLevels = {
    "Light", "Serious", "Critical", "Mortal 0", "Mortal 1",
    "Mortal 2", "Mortal 3", "Mortal 4", "Mortal 5", "Mortal 6"};
constexpr int kBoxesPerWound = 4;
constexpr int kMortalLevels = 7;  // the last of kWoundLevels

// What a wound level does to the statistics, as the game's wound table
// has it: a penalty or a divisor (the result rounded up) of REF, INT and
// CL, and for a mortal wound a death save each turn.
struct WoundEffect {
  std::string_view levels;  // the levels it is the effect of
  std::string_view rule;    // the rule in few words
  int penalty = 0;        // taken from REF
  int divisor = 1;        // REF, INT and CL divided by it, rounded up
};
constexpr WoundEffect kLight{"Light", "no effect"};
constexpr WoundEffect kSerious{"Serious", "REF \u22122", 2};
constexpr WoundEffect kCritical{"Critical", "REF, INT, CL halved, round up", 0, 2};
constexpr WoundEffect kMortal{"Mortal 0\u20136",
                              "REF, INT and CL to a third, rounded up; a death save each turn",
                              0, 3};

// The armour's locations, an SP box each.
constexpr std::array<std::string_view, 6> kArmourLocations = {
    "Head", "Torso", "R. Arm", "L. Arm", "R. Leg", "L. Leg"};

// The columns of the weapon table, and its rows to fill in.
constexpr std::array<std::string_view, 9> kWeaponColumns = {
    "Weapon", "Type", "WA", "Range", "Damage", "Shots", "ROF", "Rel", "Conc"};
constexpr std::size_t kShotsColumn = 5;
constexpr int kAmmoBoxes = 30;  // the shots of a full magazine, crossed off
constexpr int kWeaponRows = 5;
constexpr int kCyberwareRows = 5;
constexpr int kGearLines = 6;
constexpr int kNoteLines = 6;
// The Humanity track: a box for each 10 Humanity, which is a point of EMP.
constexpr int kHumanityPerBox = 10;
constexpr int kHumanityBoxes = 10;  // where the sheet gives no Humanity

// The skill that adds to REF for Initiative.
constexpr std::string_view kCombatSense = "Combat Sense";

// The empty skill lines of each of fateline's two columns.
constexpr int kEmptySkillRows = 8;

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

// The money the sheet began with, and the wage.
void put_money(std::string& out, const Character& c) {
  out += "<div>Starting Eurobucks: ";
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

}

// Current Humanity beside HUM: a line to write it on, and a track with a
// box for each 10 of it (a point of EMP), crossed off as cyberware takes
// it away.
void put_humanity(std::string& out, const Character& c) {
  const bool synthra = c.program == Program::synthra;
  const int hum = c.stat[HUM];
  const int boxes = synthra ? std::max(0, (hum + kHumanityPerBox - 1) / kHumanityPerBox)
                            : kHumanityBoxes;
  out += "<div class=\"humanity\">HUM ";
  if (synthra) put_number(out, "strong", hum);
  out += " \u00b7 Current Humanity<span class=\"fill\"></span><span class=\"track\">";
  put_empty(out, "span", "box", boxes);
  out += "</span></div>";
}

// The statistics in boxes; for fateline, whose numbers are not statistics,
// empty boxes for a game master completing the person by hand.
void put_stats(std::string& out, const Character& c) {
  const bool synthra = c.program == Program::synthra;
  out += "<section class=\"keep\"><h2>Statistics</h2><div class=\"stats\">\n";
  for (int i = 0; i < kStatCount; ++i) {
    out += "<div class=\"stat\">";
    put_text(out, "b", kStatKeys[i]);
    if (synthra) {
      put_number(out, "span", c.stat[static_cast<std::size_t>(i)], "value");
    } else {
      put_text(out, "span", "", "value");
    }
    put_text(out, "small", stat_name(i));
    out += "</div>\n";
  }
  out += "</div>\n";
  out += "<div class=\"money\">";
  put_humanity(out, c);
  put_money(out, c);
  out += "</div>\n";
  out += "</section>\n";
}

// fateline's numbers are what its history added to or took from a
// statistic: only those that changed are named, to be applied to the
// statistics written in by hand.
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
  out += "</p></section>\n";
}

// A box beside the wound track: its value, or a box to fill in where the
// sheet has none (fateline's numbers are not statistics).
void put_tally(std::string& out, const Character& c, std::string_view label,
               long value) {
  out += "<div>";
  put_escaped(out, label);
  if (c.program == Program::synthra) {
    put_number(out, "strong", value);
  } else {
    out += "<span class=\"fill\"></span>";
  }
  out += "</div>";
}

// REF + Combat Sense, the Initiative a die roll is added to.
long initiative(const Character& c) {
  long sense = 0;
  for (const Skill& s : c.skills)
    if (s.name.starts_with(kCombatSense)) sense = std::max<long>(sense, s.level);
  return c.stat[REF] + sense;
}

// A number divided by `divisor`, rounded up, as the wound table divides.
int divided_up(int number, int divisor) {
  return number <= 0 ? number : (number + divisor - 1) / divisor;
}

// A wound level's effect below the level, named where it stands apart
// from it (on a narrow screen), and for a synthra character what it leaves
// of REF, INT and CL.
void put_wound_effect(std::string& out, const Character& c, const WoundEffect& e,
                      int span) {
  out += "<small class=\"effect\" style=\"grid-column: span " + std::to_string(span) + "\">";
  put_text(out, "span", std::string(e.levels) + ": ", "named");
  put_escaped(out, e.rule);
  if (c.program == Program::synthra && (e.penalty != 0 || e.divisor != 1)) {
    out += ": ";
    if (e.penalty != 0) {
      put_text(out, "b", "REF " + std::to_string(c.stat[REF] - e.penalty));
    } else {
      put_text(out, "b", "REF " + std::to_string(divided_up(c.stat[REF], e.divisor)) +
                             ", INT " + std::to_string(divided_up(c.stat[INT], e.divisor)) +
                             ", CL " + std::to_string(divided_up(c.stat[CL], e.divisor)));
    }
  }
  out += "</small>";
}

// The wound track with each level's effect below it, BTM, Save,
// Initiative and the cash on hand, and the armour's SP by location.
void put_condition(std::string& out, const Character& c) {
  out += "<section class=\"keep\"><h2>Wounds and armour</h2>\n<div class=\"wounds\">";
  for (std::string_view level : kWoundLevels) {
    out += "<div class=\"wound\">";
    put_text(out, "b", level);
    put_empty(out, "span", "box", kBoxesPerWound);
    out += "</div>";
  }
  put_wound_effect(out, c, kLight, 1);
  put_wound_effect(out, c, kSerious, 1);
  put_wound_effect(out, c, kCritical, 1);
  put_wound_effect(out, c, kMortal, kMortalLevels);
  out += "</div>\n<div class=\"play\"><div class=\"tally\">";
  put_tally(out, c, kStatKeys[BTM], c.stat[BTM]);
  put_tally(out, c, kStatKeys[SAVE], c.stat[SAVE]);
  put_tally(out, c, "Initiative", initiative(c));
  out += "<div>Cash on hand<span class=\"fill\"></span></div>";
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
  out += long_names ? "<table class=\"skills long\">" : "<table class=\"skills\">";
  out += "<thead><tr><th>Tag</th><th>Skill</th><th class=\"level\">Level</th></tr></thead>"
         "<tbody>\n";
  for (const Skill& s : skills) {
    out += "<tr>";
    put_text(out, "td", s.category, "tag");
    out += "<td>";
    put_escaped(out, s.name);
    if (long_names) {
      out += ' ';
      put_text(out, "small", s.description, "description");
    }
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

void put_skills(std::string& out, const Character& c) {
  const std::span<const Skill> skills(c.skills);
  out += "<section><h2>Skills</h2>\n";
  if (skills.empty()) put_text(out, "p", "No skills", "none");
  put_skill_columns(out, skills.first(front_skill_count(c)),
                    c.names == SkillNames::long_names);
  out += "</section>\n";
}

// Empty skill lines for fateline's person, two columns of them.
void put_empty_skills(std::string& out) {
  out += "<section class=\"keep\"><h2>Skills</h2><div class=\"columns\">";
  for (int column = 0; column < 2; ++column) {
    out += "<div><table class=\"skills fields\"><thead><tr><th>Tag</th><th>Skill</th>"
           "<th class=\"level\">Level</th></tr></thead><tbody>";
    for (int r = 0; r < kEmptySkillRows; ++r) out += "<tr><td></td><td></td><td></td></tr>";
    out += "</tbody></table></div>";
  }
  out += "</div></section>\n";
}

// The skills [begin, end) of those the front had no room for.
void put_more_skills(std::string& out, const Character& c, std::size_t begin,
                     std::size_t end) {
  if (begin == end) return;
  out += "<section><h2>Skills, continued</h2>\n";
  put_skill_columns(out, std::span<const Skill>(c.skills).subspan(begin, end - begin),
                    c.names == SkillNames::long_names);
  out += "</section>\n";
}

// The fields filled in during play: weapons with boxes to cross off their
// shots, then cyberware, gear and notes side by side.
void put_equipment(std::string& out) {
  out += "<section class=\"keep\"><h2>Weapons</h2><table class=\"fields weapons\"><thead><tr>";
  for (std::string_view column : kWeaponColumns) put_text(out, "th", column);
  out += "</tr></thead><tbody>";
  for (int r = 0; r < kWeaponRows; ++r) {
    out += "<tr>";
    for (std::size_t k = 0; k < kWeaponColumns.size(); ++k) {
      if (k != kShotsColumn) {
        out += "<td></td>";
        continue;
      }
      out += "<td class=\"ammo\">";
      put_empty(out, "span", "shot", kAmmoBoxes);
      out += "</td>";
    }
    out += "</tr>";
  }
  out += "</tbody></table></section>\n<div class=\"thirds keep\"><section><h2>Cyberware</h2>"
         "<table class=\"fields\"><thead><tr><th>Cyberware</th><th>Humanity cost</th></tr>"
         "</thead><tbody>";
  for (int r = 0; r < kCyberwareRows; ++r) out += "<tr><td></td><td></td></tr>";
  out += "</tbody></table></section>\n<section><h2>Gear</h2><div class=\"lines\">";
  put_empty(out, "div", "", kGearLines);
  out += "</div></section>\n<section><h2>Notes</h2><div class=\"lines\">";
  put_empty(out, "div", "", kNoteLines);
  out += "</div></section></div>\n";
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
      out += "\u00a0";  // the cost on the line of its quirk's last word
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
    out += "<div class=\"keep nature\"><h3>Vampire</h3><p class=\"values\">Vampire years ";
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
    out += "<div class=\"keep nature\"><h3>Lycanthrope</h3>";
    put_quirks(out, c.lycanthrope.quirks);
    out += "</div>";
  } else {
    absent.push_back("Not a lycanthrope");
  }
  if (c.were_wolf.present) {
    out += "<div class=\"keep nature\"><h3>Were-wolf</h3><p class=\"values\">Were-wolf years ";
    put_number(out, "strong", c.were_wolf.years);
    out += " · Must kill <strong>3 times each full moon</strong> · Heals per day ";
    put_number(out, "strong", c.were_wolf.heal);
    out += "</p>";
    put_quirks(out, c.were_wolf.quirks);
    out += "</div>";
  } else {
    absent.push_back("Not a were-wolf");
  }
  if (c.psychic.present) {
    out += "<div class=\"keep nature\"><h3>Psychic powers</h3><p>Psychic categories: ";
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
  put_escaped(out, role_in_one_line(person.role));
  for (int i = 0; i < kLookLines; ++i) {
    out += " · <b>";
    put_escaped(out, label_of(look_form(i, false).before));
    out += "</b> ";
    put_escaped(out, person.look[static_cast<std::size_t>(i)]);
  }
  out += "</p>";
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

// One page's part of the history in two columns read down, the left one
// first; headed on the page where the history begins.
void put_history_part(std::string& out, const std::vector<Year>& history,
                      const HistoryPage& page, bool first) {
  if (first) {
    out += "<h2>Life history</h2>\n";
    if (history.empty()) put_text(out, "p", "No years yet: the character is 16", "none");
  }
  if (page.begin == page.end) return;
  out += "<div class=\"columns\"><div>";
  for (std::size_t k = page.begin; k < page.end; ++k) {
    if (k == page.split) out += "</div><div>";
    put_year(out, history[k], kFirstAge + static_cast<int>(k));
  }
  if (page.split == page.end) out += "</div><div>";
  out += "</div></div>\n";
}

// "synthra character, age 24": the program that made the sheet, and the age.
std::string kind_of(const Character& c) {
  std::string kind = c.program == Program::synthra ? "synthra character" : "fateline life history";
  return kind + ", age " + std::to_string(age_of(c));
}

// The header of every page after the front, by which loose pages of a
// party are told apart: the Handle line, the role, the age and the page,
// "page 3 of 3".
void put_running_header(std::string& out, const Character& c,
                        std::string_view name, std::size_t page, std::size_t pages) {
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
  out += "</span><span>page " + std::to_string(page) + " of " + std::to_string(pages) +
         "</span></div>";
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
  } else {
    put_adjustments(out, c);
  }
  put_stats(out, c);
  put_condition(out, c);
  if (synthra) {
    put_skills(out, c);
  } else {
    put_empty_skills(out);
  }
  put_equipment(out);
  out += "</div>\n";
}

// A page of the back, its running header atop it.
void open_back_page(std::string& out, const Character& c, std::string_view name,
                    std::size_t page, std::size_t pages) {
  out += "<table class=\"back\"><thead><tr><td>";
  put_running_header(out, c, name, page, pages);
  out += "</td></tr></thead><tbody><tr><td>\n";
}

void close_back_page(std::string& out) { out += "</td></tr></tbody></table>\n"; }

// The back: the rest of the skills, the look, family and natures, then the
// history, on as many pages as it needs, each numbered.
void put_back(std::string& out, const Character& c, std::string_view name) {
  const bool synthra = c.program == Program::synthra;
  std::size_t skill = front_skill_count(c);
  const std::vector<std::size_t> skill_ends = skill_pages(c, skill);
  const std::vector<HistoryPage> parts =
      history_pages(c, c.skills.size() - (skill_ends.empty() ? skill : skill_ends.back()));
  const std::size_t pages = 1 + skill_ends.size() + parts.size();
  std::size_t page = 2;
  for (std::size_t end : skill_ends) {
    open_back_page(out, c, name, page++, pages);
    put_more_skills(out, c, skill, end);
    close_back_page(out);
    skill = end;
  }
  open_back_page(out, c, name, page, pages);
  if (synthra) {
    put_more_skills(out, c, skill, c.skills.size());
    out += "<div class=\"columns\"><section class=\"keep\"><h2>Look and motivations</h2>\n<dl>";
    put_look_terms(out, c.look, true);
    out += "</dl></section>\n<div>";
    put_family_section(out, c.family);
    out += "</div></div>\n";
    put_natures_section(out, c);
  } else {
    put_family_section(out, c.family);
  }
  bool headed = false;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    if (k > 0) {
      close_back_page(out);
      open_back_page(out, c, name, ++page, pages);
    }
    const bool first = !headed && (parts[k].begin < parts[k].end || k + 1 == parts.size());
    put_history_part(out, c.history, parts[k], first);
    headed = headed || first;
  }
  close_back_page(out);
}

}  // namespace

void write_html_start(std::string& out, std::span<const std::string> names) {
  put_page_start(out, page_title("Character sheets", names), kStyle);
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
