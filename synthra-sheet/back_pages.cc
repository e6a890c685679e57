#include "back_pages.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "html_parts.h"
#include "lines.h"
#include "psychic_categories.h"
#include "role_names.h"

namespace sheet {

namespace {

// The page's height for text (US Letter, 279.4 mm, less the margins), and
// what the running header atop every page of the back takes of it.
constexpr double kPageHeight = 263.4 - 4;  // less a margin of error
constexpr double kRunningHeader = 8;

// Heights of the back's parts, in millimetres, and the characters of a
// line of text in each column (DejaVu Sans at the sizes the style sheet
// gives, counted on the narrow side).
constexpr double kSectionHeading = 6.5;
constexpr double kSubheading = 4.8;
constexpr double kLine = 3.75;        // a line at 8.5pt
constexpr double kQuirkLine = 3.3;    // a quirk's line, at 7.5pt
constexpr double kYearLine = 3.25;    // a line of a year, at 7.5pt
constexpr double kPersonLine = 3.0;   // a line of a year's person, at 7pt
constexpr double kYearGap = 2.0;      // below a year, and its rule's padding
constexpr double kShortSkillRow = 4.3;
constexpr double kLongSkillLine = 3.5;    // a line of a skill with its description
constexpr double kLongSkillPadding = 0.8;
constexpr double kTableHead = 4.0;
constexpr double kSiblingRow = 3.9;
constexpr std::size_t kYearChars = 58;     // a year's line in its column
constexpr std::size_t kPersonChars = 66;   // a person's traits in the column
constexpr std::size_t kLookChars = 26;     // a look value beside its term
constexpr std::size_t kFamilyChars = 58;   // a family line in its column
constexpr std::size_t kQuirkChars = 135;   // a line of quirks across the page
constexpr std::size_t kNatureChars = 120;  // a line at 8.5pt across the page

// The room a skill's column gives its name and description (its width
// less the tag and level), and the widths of a name's and a description's
// characters, all in millimetres, DejaVu Sans being the widest of the
// fonts the style sheet names.
constexpr double kSkillTextWidth = 62;
constexpr double kNameCharWidth = 1.55;         // at 8.5pt
constexpr double kDescriptionCharWidth = 1.37;  // at 7.5pt

// The height the front gives each of its skill columns, which leaves room
// below the notes for a Handle on several lines.
constexpr double kFrontSkillRoom = 68;

// The lines a text of `length` characters takes where a line holds `room`.
std::size_t lines_of(std::size_t length, std::size_t room) {
  return std::max<std::size_t>(1, (length + room - 1) / room);
}

double skill_height(const Skill& s, bool long_names) {
  if (!long_names) return kShortSkillRow;
  const double width = kNameCharWidth * static_cast<double>(s.name.size()) +
                       kDescriptionCharWidth * static_cast<double>(s.description.size() + 2);
  const double lines = std::max(1.0, std::ceil(width / kSkillTextWidth));
  return kLongSkillLine * lines + kLongSkillPadding;
}

double column_height(std::span<const Skill> skills, bool long_names) {
  double height = 0;
  for (const Skill& s : skills) height += skill_height(s, long_names);
  return height;
}

// The height of the taller column the skills stand in, one or two.
double skill_columns_height(std::span<const Skill> skills, bool long_names) {
  if (skills.size() <= kOneColumnSkills) return column_height(skills, long_names);
  const std::size_t left = (skills.size() + 1) / 2;
  return std::max(column_height(skills.first(left), long_names),
                  column_height(skills.subspan(left), long_names));
}

double year_height(const Year& y) {
  double height = kYearLine * static_cast<double>(lines_of(y.heading.size() + 8, kYearChars));
  // The year's lines run on in one paragraph, each after a separator.
  std::size_t length = 0;
  for (const std::string& line : y.lines) length += line.size() + 3;
  if (length > 0) height += kYearLine * static_cast<double>(lines_of(length, kYearChars));
  if (y.has_person) {
    // Each trait's label, value and separator run on in one paragraph.
    std::size_t length = 24 + y.person.sex.size() + role_in_one_line(y.person.role).size();
    for (int i = 0; i < kLookLines; ++i)
      length += label_of(look_form(i, false).before).size() + 4 +
                y.person.look[static_cast<std::size_t>(i)].size();
    height += kPersonLine * static_cast<double>(lines_of(length, kPersonChars)) + 0.5;
  }
  return height + kYearGap;
}

double look_height(const Look& look) {
  double height = kSectionHeading;
  for (const std::string& value : look)
    height += kLine * static_cast<double>(lines_of(value.size(), kLookChars));
  return height;
}

double family_height(const Family& f) {
  double height = kSectionHeading;
  for (const std::string& line : f.lines)
    height += kLine * static_cast<double>(lines_of(line.size() + 2, kFamilyChars));
  if (f.siblings.empty()) return height + kLine + 1;
  return height + kSubheading + kTableHead +
         kSiblingRow * static_cast<double>(f.siblings.size());
}

double quirks_height(const std::vector<Quirk>& quirks) {
  if (quirks.empty()) return 0;
  // Run on in one paragraph, each with its cost and a separator.
  std::size_t length = 0;
  for (const Quirk& q : quirks) length += q.text.size() + 7;
  return kQuirkLine * static_cast<double>(lines_of(length, kQuirkChars));
}

// Each nature's heading runs on into its values; its quirks follow.
double natures_height(const Character& c) {
  double height = kSectionHeading + kLine;  // and the line of those absent
  if (c.vampire.present) height += kSubheading + quirks_height(c.vampire.quirks);
  if (c.lycanthrope.present) height += kSubheading + quirks_height(c.lycanthrope.quirks);
  if (c.were_wolf.present) height += kSubheading + quirks_height(c.were_wolf.quirks);
  if (c.psychic.present) {
    const std::size_t length = psychic_categories_in_words(c.psychic.psycat).size() + 40;
    height += kSubheading - kLine + kLine * static_cast<double>(lines_of(length, kNatureChars));
  }
  return height;
}

double more_skills_height(const Character& c, std::size_t count) {
  if (count == 0) return 0;
  const std::span<const Skill> rest = std::span<const Skill>(c.skills).last(count);
  return kSectionHeading + kTableHead +
         skill_columns_height(rest, c.names == SkillNames::long_names);
}

// What stands on the back's first page above the history.
double above_history(const Character& c, std::size_t skills_on_back) {
  double height = kRunningHeader + more_skills_height(c, skills_on_back);
  if (c.program == Program::synthra) {
    height += std::max(look_height(c.look), family_height(c.family)) + natures_height(c);
  } else {
    height += family_height(c.family);
  }
  return height + kSectionHeading;  // the history's own heading
}

// The years from `begin` that fill one column of `room` millimetres; on
// a page of its own (`whole`) at least one, so that a year taller than a
// page still finds a place.
std::size_t fill_column(const std::vector<Year>& history, std::size_t begin, double room,
                        bool whole) {
  std::size_t end = begin;
  double height = 0;
  while (end < history.size() &&
         ((whole && end == begin) || height + year_height(history[end]) <= room)) {
    height += year_height(history[end]);
    ++end;
  }
  return end;
}

// The split of years [begin, end) into two columns that makes them the
// most even: the left one never the shorter by more than a year.
std::size_t balanced_split(const std::vector<Year>& history, std::size_t begin,
                           std::size_t end) {
  double total = 0;
  for (std::size_t k = begin; k < end; ++k) total += year_height(history[k]);
  std::size_t split = begin;
  double height = 0;
  while (split < end && 2 * (height + year_height(history[split])) <=
                            total + year_height(history[split])) {
    height += year_height(history[split]);
    ++split;
  }
  return split;
}

}  // namespace

namespace {

// The most skills from `begin` whose columns stand in `room` millimetres.
std::size_t skills_fitting(const Character& c, std::size_t begin, double room) {
  const std::span<const Skill> rest = std::span<const Skill>(c.skills).subspan(begin);
  const bool long_names = c.names == SkillNames::long_names;
  std::size_t count = rest.size();
  while (count > 0 && skill_columns_height(rest.first(count), long_names) > room) --count;
  return count;
}

}  // namespace

std::size_t front_skill_count(const Character& c) {
  return skills_fitting(c, 0, kFrontSkillRoom);
}

std::vector<std::size_t> skill_pages(const Character& c, std::size_t begin) {
  const std::size_t count = c.skills.size();
  constexpr double kRoom = kPageHeight - kRunningHeader - kSectionHeading - kTableHead;
  std::vector<std::size_t> ends;
  // While the skills left are too many to stand above the look on one
  // page, a page of skills alone takes as many as it holds, at least one.
  while (begin < count && above_history(c, count - begin) > kPageHeight) {
    begin += std::max<std::size_t>(1, skills_fitting(c, begin, kRoom));
    ends.push_back(begin);
  }
  return ends;
}

std::vector<HistoryPage> history_pages(const Character& c, std::size_t skills_on_back) {
  const std::vector<Year>& history = c.history;
  std::vector<HistoryPage> pages;
  double room = kPageHeight - above_history(c, skills_on_back);
  std::size_t begin = 0;
  bool whole = false;  // the back's first page holds more than the history
  do {
    HistoryPage page{begin, 0, 0};
    // What is left balanced on this page when it fits in two columns;
    // otherwise the left column filled, then the right.
    page.split = fill_column(history, begin, room, whole);
    page.end = page.split < history.size() && page.split > begin
                   ? fill_column(history, page.split, room, whole)
                   : page.split;
    if (page.end == history.size()) page.split = balanced_split(history, begin, page.end);
    pages.push_back(page);
    begin = page.end;
    room = kPageHeight - kRunningHeader - kSectionHeading;
    whole = true;
  } while (begin < history.size());
  return pages;
}

}  // namespace sheet
