#include "html_cards.h"

#include <string_view>
#include <vector>

#include "html_parts.h"
#include "json_fields.h"
#include "lines.h"
#include "psychic_categories.h"
#include "role_names.h"

namespace sheet {

namespace {

// The page's only style sheet. Printed, the cards stand two abreast and
// flow down the page, their skills run on in a paragraph; a card is never
// split between two pages. Without a
// page size the printer's paper is used: the widths fit A4 and US Letter.
constexpr std::string_view kStyle = R"(
@page { margin: 6mm 8mm; }
* { box-sizing: border-box; }
body { margin: 0; color: #111; background: #fff;
  font: 6.8pt/1.18 "DejaVu Sans", "Liberation Sans", Arial, Helvetica, sans-serif; }
.cards { display: grid; grid-template-columns: repeat(2, minmax(0, 1fr)); gap: 2.2mm 3mm;
  align-items: start; }
.card { border: 1.2pt solid #111; border-radius: 1.5mm; padding: 1.4mm 2.2mm 1.6mm;
  break-inside: avoid; page-break-inside: avoid; overflow-wrap: anywhere; min-width: 0;
  background: #fff; }
.card > * { margin: 0; }
.card > * + * { margin-top: .6mm; }
.family, .natures, ol.years, ul.skills { font-size: 6pt; line-height: 1.08; }
header { display: flex; flex-wrap: wrap; justify-content: space-between; align-items: baseline;
  gap: 0 3mm; border-bottom: 1.5pt solid #111; padding-bottom: .6mm; }
.handle { font-weight: bold; font-size: 8pt; flex: 1 1 45mm; display: flex; gap: 1.5mm; }
.blank { flex: 1; border-bottom: .6pt solid #111; min-width: 20mm; }
.kind { color: #444; }
b.label { font-size: 5.8pt; text-transform: uppercase; letter-spacing: .05em; color: #333; }
.stats { display: grid; grid-template-columns: repeat(9, minmax(0, 1fr)); gap: .6mm;
  text-align: center; }
.stat { border: .6pt solid #777; border-radius: .8mm; padding: 0; }
.stat.derived { border-style: dotted; }
.stat b { display: block; font-size: 5.5pt; letter-spacing: .03em; color: #333;
  overflow-wrap: normal; }
.stat span { display: block; font-size: 7.5pt; font-weight: bold; line-height: 1; }
ul.skills { list-style: none; padding: 0; }
ul.skills li { display: inline; }
ul.skills li + li::before { content: " \00b7  "; }
ul.skills li b { white-space: nowrap; }
ol.years { list-style: none; padding: 0; }
ol.years li { break-inside: avoid; padding-left: 4.6mm; text-indent: -4.6mm; }
ol.years li b { display: inline-block; min-width: 3.6mm; text-indent: 0; white-space: nowrap; }
.none { color: #555; font-style: italic; }
.n { white-space: nowrap; }
@media screen {
  body { background: #c8c8c8; padding: 12px; font-size: 15px; line-height: 1.35; }
  .cards { grid-template-columns: repeat(auto-fill, minmax(min(100%, 26rem), 1fr));
    gap: 12px; max-width: 82rem; margin: 0 auto; }
  .card { padding: 10px 12px 12px; border-radius: 6px; box-shadow: 0 1px 4px #0005; }
  .card > * + * { margin-top: 8px; }
  .handle { font-size: 1.15em; flex-basis: 14rem; }
  .blank { min-width: 6rem; }
  b.label { font-size: .8em; }
  .stats { gap: 3px; }
  .stat b { font-size: .7em; }
  .stat span { font-size: 1.2em; }
  ul.skills { display: grid; grid-template-columns: repeat(auto-fill, minmax(11rem, 1fr));
    gap: 0 12px; }
  ul.skills li { display: flex; justify-content: space-between; gap: 1mm;
    border-bottom: .4pt dotted #999; }
  ul.skills li + li::before { content: none; }
  .family, .natures, ol.years, ul.skills { font-size: 1em; line-height: inherit; }
  ol.years li { padding-left: 1.8em; text-indent: -1.8em; }
  ol.years li b { min-width: 1.4em; }
}
@media screen and (max-width: 30rem) {
  body { padding: 6px; font-size: 14px; }
  .stats { grid-template-columns: repeat(6, minmax(0, 1fr)); }
}
)";

// The longest label a year's line begins with ("Your reaction: ").
constexpr std::size_t kLongestLabel = 20;

// Between the parts of a line that holds several.
constexpr std::string_view kSeparator = " \u00b7 ";

// A paragraph that starts with its label.
void open_line(std::string& out, std::string_view cls, std::string_view label) {
  // The paragraph is left open so that the caller can add its values; each caller must close it.
  // The class name is written unescaped, so it has to be a plain literal.
  out += "<p class=\"";
  out += cls;
  out += "\">";
  put_text(out, "b", label, "label");
  out += ' ';
}

// A value kept on one line, so a sign never stands apart from its number.
void put_value(std::string& out, std::string_view text) {
  // Class n is the nowrap rule in kStyle.
  put_text(out, "span", text, "n");
}

// A number as an adjustment: with its sign, "+2" or "-1".
std::string signed_text(long number) {
  // Only a positive number needs a sign added, since to_string writes the minus itself: 2 gives
  // "+2", -1 gives "-1" and 0 gives "0".
  return (number > 0 ? "+" : "") + std::to_string(number);
}

// Every statistic in a box, the derived ones marked as such.
void put_all_stats(std::string& out, const Character& c) {
  out += "<div class=\"stats\">";
  // The style sheet lays the boxes out nine to a row in print, so the primary statistics fill the
  // first row and the derived ones follow below. Reordering the indices would break that split.
  for (int i = 0; i < kStatCount; ++i) {
    out += i < kPrimaryStats ? "<div class=\"stat\">" : "<div class=\"stat derived\">";
    put_text(out, "b", kStatKeys[i]);
    put_number(out, "span", c.stat[static_cast<std::size_t>(i)]);
    out += "</div>";
  }
  out += "</div>\n";
}

// The role, the money and the wage.
void put_role_line(std::string& out, const Character& c) {
  open_line(out, "role", "Role");
  put_escaped(out, role_in_one_line(c.role));
  out += kSeparator;
  put_text(out, "b", "Eurobucks", "label");
  out += ' ';
  put_value(out, std::to_string(c.money));
  out += kSeparator;
  if (c.employed) {
    put_text(out, "b", "Monthly wage", "label");
    out += ' ';
    put_value(out, std::to_string(c.wage));
  } else {
    out += "Unemployed";
  }
  out += "</p>\n";
}

// The statistics fateline's history changed (the rest of its numbers are
// 0), and the money the history left.
void put_adjustments(std::string& out, const Character& c) {
  open_line(out, "adjustments", "History adjustments");
  // Holds indices, not values: each one selects both the key in kStatKeys and the number in
  // c.stat. Two changes of 2 and -1 come out as the first key with "+2", a comma, then the second
  // key with "-1".
  const std::vector<int> adjusted = adjusted_stats(c);
  if (adjusted.empty()) out += "none";
  for (std::size_t k = 0; k < adjusted.size(); ++k) {
    if (k > 0) out += ", ";
    const int i = adjusted[k];
    put_value(out, std::string(kStatKeys[i]) + " " +
                       signed_text(c.stat[static_cast<std::size_t>(i)]));
  }
  out += kSeparator;
  put_text(out, "b", "Eurobucks", "label");
  out += ' ';
  put_value(out, std::to_string(c.money));
  out += "</p>\n";
}

void put_skill_list(std::string& out, const std::vector<Skill>& skills) {
  // An empty list gets a sentence in the "none" style, so no empty list element is written.
  if (skills.empty()) {
    put_text(out, "p", "No skills", "none");
    return;
  }
  out += "<ul class=\"skills\">";
  for (const Skill& s : skills) {
    out += "<li>";
    put_text(out, "span", s.name);
    out += ' ';
    put_number(out, "b", s.level);
    out += "</li>";
  }
  out += "</ul>\n";
}

// The family's four lines and its siblings, one after the other.
void put_family_line(std::string& out, const Family& f) {
  open_line(out, "family", "Family");
  // Every line is followed by a separator, which works because either the only-child text or the
  // siblings come next.
  for (const std::string& line : f.lines) {
    put_escaped(out, line);
    out += kSeparator;
  }
  if (f.siblings.empty()) put_escaped(out, kOnlyChild.before);
  for (std::size_t i = 0; i < f.siblings.size(); ++i) {
    // A semicolon parts the siblings because commas already part the sex, age and feeling within
    // each one.
    out += i == 0 ? "Siblings: " : "; ";
    const Sibling& s = f.siblings[i];
    put_escaped(out, s.sex + ", " + s.age + ", " + s.feeling);
  }
  out += "</p>\n";
}

// A nature's quirks after its values, each with its cost when it has one.
void put_quirk_list(std::string& out, const std::vector<Quirk>& quirks) {
  // Each quirk brings its own leading semicolon, so the nature's name or values must already be
  // written, as in "Lycanthrope; " and then the quirk. With no quirks nothing is added.
  for (const Quirk& q : quirks) {
    out += "; ";
    put_escaped(out, q.text);
    if (q.has_cost) {
      out += ' ';
      put_escaped(out, cost_text(q.cost));
    }
  }
}

// The natures present, one after the other; "none" when there is none.
void put_natures_line(std::string& out, const Character& c) {
  open_line(out, "natures", "Natures");
  bool first = true;
  // Call this once before each nature that is present. It writes a separator before all but the
  // first: with a vampire and psychic powers, the vampire gets none and the psychic part gets one.
  // It also clears first, which the end of the function relies on.
  auto next = [&] {
    if (!first) out += kSeparator;
    first = false;
  };
  if (c.vampire.present) {
    next();
    put_escaped(out, "Vampire: " + std::to_string(c.vampire.years) +
                         " vampire years, feeds every " +
                         std::to_string(c.vampire.feed) + " days, heals " +
                         std::to_string(c.vampire.heal) + " per day");
    put_quirk_list(out, c.vampire.quirks);
  }
  if (c.lycanthrope.present) {
    next();
    out += "Lycanthrope";
    put_quirk_list(out, c.lycanthrope.quirks);
  }
  if (c.were_wolf.present) {
    next();
    put_escaped(out, "Were-wolf: " + std::to_string(c.were_wolf.years) +
                         " were-wolf years, must kill 3 times each full moon, heals " +
                         std::to_string(c.were_wolf.heal) + " per day");
    put_quirk_list(out, c.were_wolf.quirks);
  }
  if (c.psychic.present) {
    next();
    put_escaped(out, "Psychic categories: " +
                         psychic_categories_in_words(c.psychic.psycat));
  }
  // Still true only when no nature called next, so the line never stays blank after its label.
  if (first) out += "none";
  out += "</p>\n";
}

// A year's line in few words: its value where it has a label ("Reason:
// Theft" gives "Theft"), the whole line where it has none.
std::string_view in_few_words(std::string_view line) {
  const std::size_t colon = line.find(": ");
  return colon != std::string_view::npos && colon <= kLongestLabel ? line.substr(colon + 2)
                                                                    : line;
}

// Each year of the history on a line of its own: its age, its heading and
// its details in few words (the enemy's who, why and reaction, the
// disaster, the friend, the love affair's outcome).
void put_years(std::string& out, const std::vector<Year>& history) {
  if (history.empty()) {
    put_text(out, "p", "No years yet: the character is 16", "none");
    return;
  }
  out += "<ol class=\"years\">";
  for (std::size_t k = 0; k < history.size(); ++k) {
    const Year& y = history[k];
    out += "<li>";
    put_number(out, "b", kFirstAge + static_cast<long>(k));
    out += ' ';
    put_escaped(out, y.heading);
    for (std::size_t i = 0; i < y.lines.size(); ++i) {
      out += i == 0 ? ": " : ", ";
      put_escaped(out, in_few_words(y.lines[i]));
    }
    out += "</li>";
  }
  out += "</ol>\n";
}

}  // namespace

void write_cards_start(std::string& out, std::span<const std::string> names) {
  put_page_start(out, page_title("Character cards", names), kStyle);
  out += "<main class=\"cards\">\n";
}

void write_card(const Character& c, int number, std::string_view name,
               std::string& out) {
  const bool synthra = c.program == Program::synthra;
  out += "<article class=\"card\" id=\"card-" + std::to_string(number) +
         "\">\n<header><span class=\"handle\">";
  put_handle(out, name);
  out += "</span><span class=\"kind\">";
  out += synthra ? "synthra character" : "fateline life history";
  out += ", age " + std::to_string(age_of(c)) + "</span></header>\n";
  if (synthra) {
    put_role_line(out, c);
    put_all_stats(out, c);
    put_skill_list(out, c.skills);
  } else {
    put_adjustments(out, c);
  }
  put_family_line(out, c.family);
  if (synthra) put_natures_line(out, c);
  put_years(out, c.history);
  out += "</article>\n";
}

void write_cards_end(std::string& out) {
  // Closes main before the page ends, undoing write_cards_start in reverse order.
  out += "</main>\n";
  put_page_end(out);
}

}  // namespace sheet
