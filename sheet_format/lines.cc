/*
 * Turns values into sheet lines and sheet lines back into values. The functions that put a line
 * append it with its line feed, while the matching ones take a line without one. Numbers, skills
 * and siblings are matched by taking the line apart, writing the values again with the put
 * function and comparing the two, so a change to the writer also changes what is accepted. A
 * failed match may leave its results partly filled, so the return value has to be looked at first.
 */
#include "lines.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace sheet {

namespace {

// The width is a minimum, filled with spaces on the left: at width 2, 7 gives " 7" and 123 stays
// "123". A 64-bit long takes at most 20 characters, so the buffer holds it with its NUL.
void put_number(std::string& out, long number, int width) {
  char digits[24];
  const int n = std::snprintf(digits, sizeof digits, "%*ld", width, number);
  out.append(digits, static_cast<std::size_t>(n));
}

// Reads "-?[0-9]+" filling all of `text`; false when it is no number.
// A number beyond [min, max] is read as out of range, however long.
Match read_number(std::string_view text, long min, long max, long& number) {
  const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
  // An empty text and a lone "-" have no digits.
  if (text.size() == sign) return Match::no;
  for (std::size_t i = sign; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return Match::no;
  long value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  // The loop above has let only digits through, so an error here means a value too large for long,
  // which is still a number and therefore out of range. `number` is set only on success.
  if (error != std::errc() || end != text.data() + text.size())
    return Match::out_of_range;
  if (value < min || value > max) return Match::out_of_range;
  number = value;
  return Match::yes;
}

// The length is compared first so that the two edges cannot overlap and share characters, and so
// that `middle` can subtract their sizes without wrapping below zero.
bool has_edges(std::string_view line, const Form& form) {
  return line.size() >= form.before.size() + form.after.size() &&
         line.substr(0, form.before.size()) == form.before &&
         line.substr(line.size() - form.after.size()) == form.after;
}

// Call it only after has_edges has returned true.
std::string_view middle(std::string_view line, const Form& form) {
  return line.substr(form.before.size(),
                     line.size() - form.before.size() - form.after.size());
}

// The text left-justified in `width` columns ("%-*s").
void put_padded(std::string& out, std::string_view text, std::size_t width) {
  // Text longer than the width is kept whole, which moves whatever follows it to the right.
  out += text;
  if (text.size() < width) out.append(width - text.size(), ' ');
}

// Whether a line read is the line its values write: the one place that
// decides how exactly a read line must match what the writer writes. The
// spaces and tabs at a line's end count for nothing, on either side.
bool same_line(std::string_view written, std::string_view read) {
  return trim_line_end(written) == trim_line_end(read);
}

// Whether the text ends in a space or a tab.
bool ends_blank(std::string_view text) {
  return !text.empty() && (text.back() == ' ' || text.back() == '\t');
}

template <std::size_t N>
bool one_of(std::string_view text, const std::string_view (&set)[N]) {
  return std::find(std::begin(set), std::end(set), text) != std::end(set);
}

}  // namespace

// Takes spaces but not tabs. A tab left at the end is then caught by ends_blank, where match_skill
// refuses the line and quirk_of keeps it as plain text.
std::string_view trim_right(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string_view trim_line_end(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
    line.remove_suffix(1);
  return line;
}

// `field` indexes kLookLabels directly and must be in its range; `own` matters for field 0 alone.
Form look_form(int field, bool own) {
  return Form{field == 0 && own ? kOwnClothing : kLookLabels[field],
              Slot::text};
}

// The form takes its text from the caller's `label`, so keep that string alive and unchanged while
// the form is in use.
Form stat_form(std::string_view name, std::string& label) {
  label = name;
  label += kStatJoint;
  return Form{label, Slot::number2};
}

void put(std::string& out, const Form& form, long number) {
  out += form.before;
  if (form.slot == Slot::number) put_number(out, number, 0);
  if (form.slot == Slot::number2) put_number(out, number, 2);
  out += form.after;
  out += '\n';
}

void put(std::string& out, const Form& form, std::string_view text) {
  out += form.before;
  out += text;
  out += form.after;
  out += '\n';
}

Match match(const Form& form, std::string_view line, long min, long max,
            long& number) {
  if (!has_edges(line, form)) return Match::no;
  std::string_view digits = middle(line, form);
  // A one-digit number is written with a space before it, so " 7" is cut to "7" for read_number,
  // which takes no spaces.
  if (form.slot == Slot::number2 && digits.size() == 2 && digits[0] == ' ')
    digits.remove_prefix(1);
  const Match read = read_number(digits, min, max, number);
  if (read != Match::yes) return read;
  // Writing the number again refuses other spellings of it: "007" reads as 7 but is written
  // without the zeros, so the line does not match.
  std::string back;
  put(back, form, number);
  back.pop_back();
  return same_line(back, line) ? Match::yes : Match::no;
}

bool match(const Form& form, std::string_view line, std::string& text) {
  // The line with nothing in its slot, which an editor may have shortened
  // to the label before it.
  std::string bare;
  put(bare, form, "");
  bare.pop_back();
  text.clear();
  // An empty value is tested first, since a label whose own trailing space was trimmed would fail
  // has_edges.
  if (same_line(bare, line)) return true;
  if (form.slot == Slot::none || !has_edges(line, form)) return false;
  text = middle(line, form);
  return true;
}

// A form without a slot matches only by its fixed text, so the string match fills stays empty.
bool is(const Form& form, std::string_view line) {
  std::string unused;
  return form.slot == Slot::none && match(form, line, unused);
}

// Shows the line in quotes with N in place of a number and ... in place of a text, for use in
// messages.
std::string describe(const Form& form) {
  std::string text(1, '"');
  text += form.before;
  if (form.slot == Slot::number || form.slot == Slot::number2) text += "N";
  if (form.slot == Slot::text) text += "...";
  return text + std::string(form.after) + "\"";
}

bool is_category(std::string_view text) { return one_of(text, kCategories); }
bool is_sex(std::string_view text) { return one_of(text, kSexes); }
bool is_sibling_age(std::string_view text) {
  return one_of(text, kSiblingAges);
}

std::size_t skill_width(SkillNames names) {
  return names == SkillNames::short_names ? kShortSkillWidth : kLongSkillWidth;
}

void put_skill_entry(std::string& out, std::string_view entry, int level) {
  out += entry;
  char digits[16];
  const int n = std::snprintf(digits, sizeof digits, " %-2d\n", level);
  out.append(digits, static_cast<std::size_t>(n));
}

// The tag is padded first so that the name starts in a fixed column, then the whole entry is
// padded so that the level does.
void put_skill(std::string& out, const Skill& skill, SkillNames names) {
  std::string text;
  put_padded(text, "(" + skill.category + ")", kTagWidth);
  text += skill.name;
  if (names == SkillNames::long_names) {
    text += kDescriptionDash;
    text += skill.description;
  }
  std::string entry;
  put_padded(entry, text, skill_width(names));
  put_skill_entry(out, entry, skill.level);
}

bool skill_names_of(std::string_view line, SkillNames& names) {
  // The level begins one space after the padded entry and may have 1 to 6 characters, enough for
  // "-32768". The short style is tried first, so it wins when a line fits both.
  for (SkillNames style : {SkillNames::short_names, SkillNames::long_names}) {
    const std::size_t width = skill_width(style);
    if (line.size() >= width + 2 && line.size() <= width + 7 &&
        line[width] == ' ' && line[width + 1] != ' ') {
      names = style;
      return true;
    }
  }
  return false;
}

Match match_skill(std::string_view line, SkillNames names, Skill& skill) {
  const std::size_t width = skill_width(names);
  if (line.size() <= width + 1 || line[width] != ' ' || line[0] != '(')
    return Match::no;
  const std::string_view field = line.substr(0, width);
  const std::size_t close = field.find(')');
  // The tag with its closing bracket must fit in its own columns, because the name is read from
  // column kTagWidth on.
  if (close == std::string_view::npos || close + 1 > kTagWidth) return Match::no;
  skill.category = field.substr(1, close - 1);
  if (!is_category(skill.category)) return Match::no;
  const std::string_view rest = field.substr(kTagWidth);
  if (names == SkillNames::short_names) {
    skill.name = trim_right(rest);
    skill.description.clear();
  } else {
    // The first dash parts name from description, so a name cannot contain the dash but a
    // description can.
    const std::size_t dash = rest.find(kDescriptionDash);
    if (dash == std::string_view::npos || dash == 0) return Match::no;
    skill.name = rest.substr(0, dash);
    skill.description =
        trim_right(rest.substr(dash + kDescriptionDash.size()));
  }
  // No value of the sheet ends in white space, which the padding would
  // swallow on the way back.
  if (skill.name.empty() || ends_blank(skill.name) ||
      ends_blank(skill.description))
    return Match::no;
  std::string_view level = line.substr(width + 1);
  // The writer pads a one-digit level on the right, so "5 " is cut to "5" before it is read.
  if (level.size() == 2 && level[1] == ' ') level.remove_suffix(1);
  long value = 0;
  const Match read = read_number(level, INT16_MIN, INT16_MAX, value);
  if (read != Match::yes) return read;
  skill.level = static_cast<int16_t>(value);
  // This also catches stray characters between the closing bracket and the name's column, which
  // the steps above skip.
  std::string back;
  put_skill(back, skill, names);
  back.pop_back();
  return same_line(back, line) ? Match::yes : Match::no;
}

void put_quirk(std::string& out, const Quirk& quirk) {
  if (quirk.has_cost) {
    put_padded(out, quirk.text, kQuirkWidth);
    out += cost_text(quirk.cost);
  } else {
    out += quirk.text;
  }
  out += '\n';
}

// The sign is always written: 5 gives "+5", 0 gives "+0" and -5 gives "-5".
std::string cost_text(int cost) {
  std::string text(1, cost < 0 ? '-' : '+');
  text += std::to_string(cost < 0 ? -cost : cost);
  return text;
}

Quirk quirk_of(std::string_view line) {
  int cost = 0;
  const std::string_view text = trim_right(line.substr(0, kQuirkWidth));
  // When no cost is found, or the text before it ends in a tab, the whole line becomes the text,
  // so nothing read is lost.
  if (!cost_of(line, cost) || ends_blank(text))
    return Quirk{std::string(line), false, 0};
  return Quirk{std::string(text), true, cost};
}

void put_sibling(std::string& out, int number, const Sibling& sibling) {
  out += kSiblingStart;
  put_number(out, number, 0);
  out += '\t';
  put_padded(out, sibling.sex, kSiblingWidth);
  out += ' ';
  put_padded(out, sibling.age, kSiblingWidth);
  out += ' ';
  out += sibling.feeling;
  out += '\n';
}

bool match_sibling(std::string_view line, int number, Sibling& sibling) {
  // The expected number is part of the start, so a sibling out of sequence does not match.
  std::string start(kSiblingStart);
  put_number(start, number, 0);
  start += '\t';
  if (line.substr(0, start.size()) != start) return false;
  std::string_view rest = line.substr(start.size());
  // Two words in their 10 columns, each followed by a space; the age's
  // padding may be gone with an empty feeling.
  std::string* words[2] = {&sibling.sex, &sibling.age};
  for (std::string* word : words) {
    const std::size_t end = std::min(rest.find(' '), rest.size());
    if (end == 0) return false;
    *word = rest.substr(0, end);
    // A word of 7 letters still uses up its 10 columns and the space, 11 characters in all. The
    // outer min stops at the end of a shortened line, as removing more than `rest` holds is
    // undefined.
    rest.remove_prefix(std::min(std::max(end, kSiblingWidth) + 1, rest.size()));
  }
  sibling.feeling = rest;
  if (!is_sex(sibling.sex) || !is_sibling_age(sibling.age)) return false;
  std::string back;
  put_sibling(back, number, sibling);
  back.pop_back();
  return same_line(back, line);
}

void put_year_heading(std::string& out, int age, std::string_view heading) {
  out += kYearStart;
  put_number(out, age, 2);
  out += ":  ";
  out += heading;
  out += '\n';
}

// The start is built by the writer itself, and a line that ends right after it is refused, so a
// match always yields a heading that is not empty.
bool match_year_heading(std::string_view line, int age, std::string& heading) {
  std::string start;
  put_year_heading(start, age, "");
  start.pop_back();
  if (line.substr(0, start.size()) != start || line.size() == start.size())
    return false;
  heading = line.substr(start.size());
  return true;
}

// Looks at the label alone; the age is checked by match_year_heading.
bool begins_year(std::string_view line) {
  return line.substr(0, kYearStart.size()) == kYearStart;
}

}  // namespace sheet
