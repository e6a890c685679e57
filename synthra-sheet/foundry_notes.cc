/*
 * Builds a character's text in two forms, HTML from notes_html and plain text from the four
 * functions after it. notes_html appends its sections in a fixed order: statistics, look, family,
 * natures, history; the look and natures sections appear for a synthra character alone. The HTML
 * helpers hold no state and add to the end of the string they are given, so the order of calls is
 * the order on the page. The plain texts go through put, put_family and put_year instead and carry
 * none of the HTML written here.
 */
#include "foundry_notes.h"

#include <string_view>

#include "blocks.h"
#include "html_parts.h"
#include "json_fields.h"
#include "lines.h"
#include "psychic_categories.h"

namespace sheet::foundry {

namespace {

// The look lines that describe how a person looks; the rest are motives.
constexpr int kStyleLines = 4;
// With kLookLines at 4 or less, the range motivations_text asks for would be empty.
static_assert(kStyleLines < kLookLines);

// A list item "Label: text".
void put_item(std::string& out, std::string_view label, std::string_view text) {
  // Label and text both go through put_escaped, so callers pass plain text here, not HTML.
  out += "<li>";
  put_escaped(out, label);
  out += ": ";
  put_escaped(out, text);
  out += "</li>";
}

// Writes list items only, so the caller opens and closes the list around them. The flag own
// chooses which set of labels look_form gives: true for the character, false for a person met in a
// year.
void put_look_items(std::string& out, const Look& look, bool own) {
  for (int i = 0; i < kLookLines; ++i)
    put_item(out, label_of(look_form(i, own).before),
             look[static_cast<std::size_t>(i)]);
}

void put_stats(std::string& out, const Character& c) {
  out += "<h2>Statistics</h2>";
  if (c.program == Program::fateline)
    out += "<p>The changes this life history makes to a character's "
           "statistics; those not named are unchanged.</p>";
  out += "<ul>";
  // Starts past the nine primary statistics, which kSystemStats already gives a field each.
  for (int i = kPrimaryStats; i < kStatCount; ++i)
    put_item(out, std::string(stat_name(i)) + " (" +
                      std::string(kStatKeys[i]) + ")",
             std::to_string(c.stat[static_cast<std::size_t>(i)]));
  if (c.program == Program::synthra) {
    if (c.employed)
      put_item(out, "Monthly wage", std::to_string(c.wage));
    else
      out += "<li>Unemployed</li>";
  }
  out += "</ul>";
}

void put_family_section(std::string& out, const Family& f) {
  out += "<h2>Family background</h2><ul>";
  for (const std::string& line : f.lines) put_text(out, "li", line);
  if (f.siblings.empty()) put_text(out, "li", kOnlyChild.before);
  // Siblings are numbered from 0 here: of two, the first gets the label ending in 0 and the second
  // the one ending in 1.
  for (std::size_t i = 0; i < f.siblings.size(); ++i) {
    const Sibling& s = f.siblings[i];
    put_item(out, std::string(kSiblingStart) + std::to_string(i),
             s.sex + ", " + s.age + ", " + s.feeling);
  }
  out += "</ul>";
}

void put_quirks(std::string& out, const std::vector<Quirk>& quirks) {
  // Returning early keeps an empty list out of the notes.
  if (quirks.empty()) return;
  out += "<ul>";
  for (const Quirk& q : quirks)
    put_text(out, "li", q.has_cost ? q.text + " " + cost_text(q.cost) : q.text);
  out += "</ul>";
}

// Each nature is tested on its own, so several can appear together, and an absent one leaves a
// sentence instead of its values.
void put_natures_section(std::string& out, const Character& c) {
  out += "<h2>Natures</h2>";
  if (c.vampire.present) {
    out += "<h3>Vampire</h3><ul>";
    put_item(out, "Vampire years", std::to_string(c.vampire.years));
    put_item(out, "Feeds every", std::to_string(c.vampire.feed) + " days");
    put_item(out, "Heals per day", std::to_string(c.vampire.heal));
    out += "</ul>";
    put_quirks(out, c.vampire.quirks);
  } else {
    out += "<p>Not a vampire</p>";
  }
  if (c.lycanthrope.present) {
    out += "<h3>Lycanthrope</h3>";
    put_quirks(out, c.lycanthrope.quirks);
  } else {
    out += "<p>Not a lycanthrope</p>";
  }
  if (c.were_wolf.present) {
    out += "<h3>Were-wolf</h3><ul>";
    put_item(out, "Were-wolf years", std::to_string(c.were_wolf.years));
    put_item(out, "Must kill", "3 times each full moon");
    put_item(out, "Heals per day", std::to_string(c.were_wolf.heal));
    out += "</ul>";
    put_quirks(out, c.were_wolf.quirks);
  } else {
    out += "<p>Not a were-wolf</p>";
  }
  if (c.psychic.present) {
    out += "<h3>Psychic powers</h3><ul>";
    put_item(out, "PsyCat", c.psychic.psycat);
    put_item(out, "Categories", psychic_categories_in_words(c.psychic.psycat));
    out += "</ul>";
  } else {
    out += "<p>No psychic powers</p>";
  }
}

void put_history(std::string& out, const std::vector<Year>& history) {
  out += "<h2>Life history</h2>";
  if (history.empty()) out += "<p>No years yet: the character is 16</p>";
  // The age is counted from the position, not stored: entry 0 is kFirstAge and entry 3 is
  // kFirstAge + 3. The history must therefore hold one entry per year, in order.
  for (std::size_t k = 0; k < history.size(); ++k) {
    const Year& y = history[k];
    out += "<h3>Age " + std::to_string(kFirstAge + static_cast<int>(k)) + ": ";
    put_escaped(out, y.heading);
    out += "</h3>";
    put_list(out, y.lines);
    if (y.has_person) {
      out += "<ul>";
      put_item(out, label_of(kSex.before), y.person.sex);
      put_item(out, label_of(kTheirRole.before), y.person.role);
      put_look_items(out, y.person.look, false);
      out += "</ul>";
    }
  }
}

// The look lines from `first` up to `end`, as the sheet prints them.
std::string look_lines(const Character& c, int first, int end) {
  std::string out;
  // Makes style_text and motivations_text both empty for a fateline history.
  if (c.program != Program::synthra) return out;
  for (int i = first; i < end; ++i)
    put(out, look_form(i, true), c.look[static_cast<std::size_t>(i)]);
  return out;
}

}  // namespace

std::string notes_html(const Character& c) {
  std::string out;
  put_stats(out, c);
  if (c.program == Program::synthra) {
    out += "<h2>Look and motivations</h2><ul>";
    put_look_items(out, c.look, true);
    out += "</ul>";
  }
  put_family_section(out, c.family);
  if (c.program == Program::synthra) put_natures_section(out, c);
  put_history(out, c.history);
  return out;
}

std::string family_text(const Character& c) {
  std::string out;
  sheet::put_family(out, c.family);
  return out;
}

std::string style_text(const Character& c) { return look_lines(c, 0, kStyleLines); }

std::string motivations_text(const Character& c) {
  return look_lines(c, kStyleLines, kLookLines);
}

// An empty history gives an empty string, without the sentence put_history writes in that case.
std::string events_text(const Character& c) {
  std::string out;
  for (std::size_t k = 0; k < c.history.size(); ++k)
    put_year(out, kFirstAge + static_cast<int>(k), c.history[k]);
  return out;
}

}  // namespace sheet::foundry
