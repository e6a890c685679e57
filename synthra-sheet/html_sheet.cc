#include "html_sheet.h"

#include <string_view>

#include "html_parts.h"
#include "json_fields.h"
#include "lines.h"

namespace sheet {

namespace {

// The page's only style sheet. Without a page size the printer's paper is
// used; the sheet's width fits A4 (210 mm) and US Letter (216 mm) alike.
constexpr std::string_view kStyle = R"(
@page { margin: 12mm; }
* { box-sizing: border-box; }
body { margin: 0; color: #111; background: #fff;
  font: 9.5pt/1.3 "DejaVu Sans", "Liberation Sans", Arial, Helvetica, sans-serif; }
.sheet { max-width: 186mm; margin: 0 auto; }
.sheet + .sheet { break-before: page; page-break-before: always; }
header { display: flex; justify-content: space-between; align-items: flex-end;
  border-bottom: 3px solid #111; padding-bottom: 2mm; margin-bottom: 3mm; }
h1 { font-size: 16pt; margin: 0; letter-spacing: .08em; text-transform: uppercase; }
.kind { font-size: 8pt; color: #555; margin: 0; }
.handle { font-size: 11pt; font-weight: bold; }
.blank { display: inline-block; width: 70mm; border-bottom: 1px solid #111; height: 1.2em; }
h2 { font-size: 10pt; text-transform: uppercase; letter-spacing: .06em; margin: 4mm 0 1.5mm;
  border-bottom: 1.5px solid #111; break-after: avoid; page-break-after: avoid; }
h3 { font-size: 9.5pt; margin: 2.5mm 0 1mm; break-after: avoid; page-break-after: avoid; }
.stats { display: grid; grid-template-columns: repeat(9, 1fr); gap: 1.5mm; }
.stat { border: 1.5px solid #111; border-radius: 2mm; text-align: center; padding: .8mm .5mm;
  break-inside: avoid; }
.stat b { display: block; font-size: 8pt; letter-spacing: .05em; }
.stat .value { display: block; font-size: 15pt; font-weight: bold; line-height: 1.1; }
.stat small { display: block; font-size: 6pt; color: #444; white-space: nowrap;
  overflow: hidden; text-overflow: ellipsis; }
.money { display: flex; gap: 6mm; margin-top: 2mm; }
.money div { border: 1px solid #111; padding: 1mm 2mm; }
.columns { display: grid; grid-template-columns: 1fr 1fr; gap: 0 6mm; }
dl { display: grid; grid-template-columns: max-content 1fr; gap: .4mm 3mm; margin: 0; }
dt { font-weight: bold; }
dd { margin: 0; }
table { width: 100%; border-collapse: collapse; }
th, td { text-align: left; padding: .35mm 1.5mm; border-bottom: .5px solid #999; vertical-align: top; }
th { border-bottom: 1px solid #111; font-size: 8pt; text-transform: uppercase; }
tr { break-inside: avoid; page-break-inside: avoid; }
td.level, th.level { text-align: right; width: 12mm; font-weight: bold; }
td.tag { width: 13mm; font-size: 8pt; }
td.description { color: #333; font-size: 8.5pt; }
ul { margin: 0; padding-left: 5mm; }
.cost { font-weight: bold; }
.year { break-inside: avoid; page-break-inside: avoid; border-left: 2px solid #111; padding-left: 2.5mm;
  margin: 0 0 2mm; }
.year dl { font-size: 8.5pt; margin-top: 1mm; }
.none { color: #555; font-style: italic; }
dd, li, td, h3, strong { white-space: pre-wrap; }
@media screen {
  body { background: #bbb; padding: 8mm 0; }
  .sheet { background: #fff; padding: 12mm; margin: 0 auto 8mm; box-shadow: 0 1mm 4mm #0006; }
}
)";

// The look lines as terms of a description list.
void put_look_terms(std::string& out, const Look& look, bool own) {
  for (int i = 0; i < kLookLines; ++i) {
    put_text(out, "dt", label_of(look_form(i, own).before));
    put_text(out, "dd", look[static_cast<std::size_t>(i)]);
  }
}

void put_stats(std::string& out, const Character& c) {
  out += "<section><h2>Statistics</h2><div class=\"stats\">\n";
  for (int i = 0; i < kStatCount; ++i) {
    out += "<div class=\"stat\">";
    put_text(out, "b", kStatKeys[i]);
    put_number(out, "span", c.stat[static_cast<std::size_t>(i)], "value");
    put_text(out, "small", stat_name(i));
    out += "</div>\n";
  }
  out += "</div>\n<div class=\"money\"><div>Starting Eurobucks: ";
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
  out += "</div></section>\n";
}

void put_skills(std::string& out, const Character& c) {
  const bool long_names = c.names == SkillNames::long_names;
  out += "<section><h2>Skills</h2>\n<table class=\"skills\"><thead><tr>"
         "<th>Tag</th><th>Skill</th>";
  if (long_names) out += "<th>Description</th>";
  out += "<th class=\"level\">Level</th></tr></thead><tbody>\n";
  for (const Skill& s : c.skills) {
    out += "<tr>";
    put_text(out, "td", s.category, "tag");
    put_text(out, "td", s.name);
    if (long_names) put_text(out, "td", s.description, "description");
    put_number(out, "td", s.level, "level");
    out += "</tr>\n";
  }
  if (c.skills.empty()) out += "<tr><td class=\"none\">No skills</td></tr>\n";
  out += "</tbody></table></section>\n";
}

void put_family_section(std::string& out, const Family& f) {
  out += "<section><h2>Family background</h2>\n<ul>";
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
  out += "<ul>";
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

// A nature's heading, its values as a list and its quirks; or one line
// saying the character is not of that nature.
void put_natures_section(std::string& out, const Character& c) {
  out += "<section><h2>Natures</h2>\n";
  if (c.vampire.present) {
    out += "<h3>Vampire</h3><dl><dt>Vampire years</dt>";
    put_number(out, "dd", c.vampire.years);
    out += "<dt>Feeds every</dt><dd>";
    put_escaped(out, std::to_string(c.vampire.feed));
    out += " days</dd><dt>Heals per day</dt>";
    put_number(out, "dd", c.vampire.heal);
    out += "</dl>";
    put_quirks(out, c.vampire.quirks);
  } else {
    put_text(out, "p", "Not a vampire", "none");
  }
  if (c.lycanthrope.present) {
    out += "<h3>Lycanthrope</h3>";
    put_quirks(out, c.lycanthrope.quirks);
  } else {
    put_text(out, "p", "Not a lycanthrope", "none");
  }
  if (c.were_wolf.present) {
    out += "<h3>Were-wolf</h3>";
    put_quirks(out, c.were_wolf.quirks);
    out += "<dl><dt>Were-wolf years</dt>";
    put_number(out, "dd", c.were_wolf.years);
    out += "<dt>Must kill</dt><dd>3 times each full moon</dd>"
           "<dt>Heals per day</dt>";
    put_number(out, "dd", c.were_wolf.heal);
    out += "</dl>";
  } else {
    put_text(out, "p", "Not a were-wolf", "none");
  }
  if (c.psychic.present) {
    out += "<h3>Psychic powers</h3><dl><dt>PsyCat</dt>";
    put_text(out, "dd", c.psychic.psycat);
    out += "</dl>";
  } else {
    put_text(out, "p", "No psychic powers", "none");
  }
  out += "</section>\n";
}

void put_history(std::string& out, const std::vector<Year>& history) {
  out += "<section><h2>Life history</h2>\n";
  if (history.empty()) put_text(out, "p", "No years yet: the character is 16", "none");
  for (std::size_t k = 0; k < history.size(); ++k) {
    const Year& y = history[k];
    out += "<div class=\"year\"><h3>Age ";
    out += std::to_string(kFirstAge + static_cast<int>(k));
    out += ": ";
    put_escaped(out, y.heading);
    out += "</h3>";
    if (!y.lines.empty()) {
      out += "<ul>";
      for (const std::string& line : y.lines) put_text(out, "li", line);
      out += "</ul>";
    }
    if (y.has_person) {
      out += "<dl><dt>Sex</dt>";
      put_text(out, "dd", y.person.sex);
      out += "<dt>Their role</dt>";
      put_text(out, "dd", y.person.role);
      put_look_terms(out, y.person.look, false);
      out += "</dl>";
    }
    out += "</div>\n";
  }
  out += "</section>\n";
}

}  // namespace

void write_html_start(std::string& out) {
  out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<title>Character sheets</title>\n<style>";
  out += kStyle;
  out += "</style>\n</head>\n<body>\n";
}

void write_html_sheet(const Character& c, int number, std::string& out) {
  const bool synthra = c.program == Program::synthra;
  out += "<article class=\"sheet\" id=\"sheet-" + std::to_string(number) +
         "\">\n<header><div><h1>Character sheet</h1><p class=\"kind\">";
  out += synthra ? "synthra character" : "fateline life history";
  out += ", age " + std::to_string(kFirstAge + static_cast<int>(c.history.size()));
  out += "</p></div><div class=\"handle\">Handle: <span class=\"blank\"></span></div></header>\n";
  if (synthra) {
    out += "<p class=\"role\">Role: ";
    put_text(out, "strong", c.role);
    out += "</p>\n";
  }
  put_stats(out, c);
  if (synthra) {
    out += "<section><h2>Look and motivations</h2>\n<dl>";
    put_look_terms(out, c.look, true);
    out += "</dl></section>\n";
    put_skills(out, c);
  }
  out += synthra ? "<div class=\"columns\">" : "<div>";
  put_family_section(out, c.family);
  if (synthra) put_natures_section(out, c);
  out += "</div>\n";
  put_history(out, c.history);
  out += "</article>\n";
}

void write_html_end(std::string& out) { out += "</body>\n</html>\n"; }

}  // namespace sheet
