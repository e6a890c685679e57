// The lines of synthra's and fateline's sheets, described once and used
// both to write them and to read them.
//
// Most lines are a fixed text, or a fixed text with one number or one text
// between a fixed start and a fixed end: a `Form`. The few lines with more
// than one value (a statistic, a skill, a quirk, a sibling, a year's first
// line) have a writer and a reader side by side below. Every reader accepts
// a line only when its writer, given the values read, writes that very line
// back, so reading and writing are each other's inverse by construction.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "character.h"

namespace sheet {

// What stands between a form's fixed start and its fixed end.
enum class Slot {
  none,     // nothing: the line is the fixed text
  number,   // a signed decimal number, "%d"
  number2,  // a signed decimal number in at least two columns, "%2d"
  text,     // any text, "%s"
};

struct Form {
  std::string_view before;
  Slot slot = Slot::none;
  std::string_view after = "";
};

// Column widths of the sheet.
inline constexpr std::size_t kLabelWidth = 26;  // a label before ":  "
inline constexpr std::size_t kTagWidth = 7;     // "(REF)  " before a skill
inline constexpr std::size_t kShortSkillWidth = 35;
inline constexpr std::size_t kLongSkillWidth = 72;
inline constexpr std::size_t kQuirkWidth = 45;  // description before the cost
inline constexpr std::size_t kSiblingWidth = 10;  // sex and age columns
// Between a long skill name and its description.
inline constexpr std::string_view kDescriptionDash = " - ";

// A label padded to its 26 columns, then the colon and two spaces.
constexpr bool is_label(std::string_view label) {
  return label.size() == kLabelWidth + 3 &&
         label.substr(kLabelWidth) == ":  " && label.front() != ' ';
}

inline constexpr Form kMoney{"Starting Eurobucks        :  ", Slot::number};
inline constexpr Form kWage{"Your monthly wage         :  ", Slot::number};
inline constexpr Form kUnemployed{"You are unemployed"};
inline constexpr Form kRole{"Your role                 :  ", Slot::text};
inline constexpr Form kBlank{""};
inline constexpr Form kFamilyHeading{"Family Background"};
inline constexpr Form kFamilyLine{"", Slot::text};
// The family rank and childhood lines begin so.
inline constexpr std::string_view kRankPrefix = "Family rank: ";
inline constexpr std::string_view kChildhoodPrefix = "Childhood: ";
inline constexpr Form kOnlyChild{"You are an only child"};
inline constexpr Form kVampire{"You are a vampire."};
inline constexpr Form kVampireYears{"You have ", Slot::number, " Vampire Years."};
inline constexpr Form kFeed{"You must feed every ", Slot::number, " days."};
inline constexpr Form kHeal{"You heal ", Slot::number, " per day."};
inline constexpr Form kNotVampire{"You are not a vampire."};
inline constexpr Form kLycanthrope{"You are a lycanthrope."};
inline constexpr Form kNotLycanthrope{"You are not a lycanthrope."};
inline constexpr Form kWereWolf{"You are a were-wolf."};
inline constexpr Form kWereWolfYears{"You have ", Slot::number,
                                     " Were-Wolf Years."};
inline constexpr Form kKill{"You must kill 3 times each full moon."};
inline constexpr Form kNotWereWolf{"You are not a were-wolf."};
inline constexpr Form kPsychic{"You have psychic powers."};
inline constexpr Form kPsyCat{"PsyCat = ", Slot::text};
inline constexpr Form kNotPsychic{"You do not have psychic powers."};
inline constexpr Form kEvent{"", Slot::text};
inline constexpr Form kSex{"Sex (Change if desired)   :  ", Slot::text};
inline constexpr Form kTheirRole{"Their role                :  ", Slot::text};

// The look and motivation lines; the first reads "Wear" for the
// character's own look and "Clothing" for a person met in a year.
inline constexpr std::string_view kOwnClothing = "Wear                      :  ";
inline constexpr std::string_view kLookLabels[kLookLines] = {
    "Clothing                  :  ", "Hair                      :  ",
    "Affectations              :  ", "Ethnicity                 :  ",
    "Personality Traits        :  ", "Person valued most        :  ",
    "Idea you value most       :  ", "Feelings about most people:  ",
    "Most valued possession    :  ",
};

// Whether every label of the sheet has the label's form.
constexpr bool all_labels() {
  for (std::string_view label : kLookLabels)
    if (!is_label(label)) return false;
  return is_label(kOwnClothing) && is_label(kMoney.before) &&
         is_label(kWage.before) && is_label(kRole.before) &&
         is_label(kSex.before) && is_label(kTheirRole.before);
}
static_assert(all_labels(), "every label fills 26 columns, then \":  \"");

// The form of a look line: `own` for the character's own look.
Form look_form(int field, bool own);

// The form of statistic line `i`: its name from the statistic table, " = "
// and the value in two columns.
Form stat_form(int i);

// The first line of the first statistic: how every sheet begins.
bool begins_sheet(std::string_view line);

// The text without the spaces that pad it to its column.
std::string_view trim_right(std::string_view text);

// How a reader's match went.
enum class Match { yes, no, out_of_range };

// Appends the line of `form` holding the number (or nothing) and its line
// feed.
void put(std::string& out, const Form& form, long number = 0);
// Appends the line of `form` holding the text and its line feed.
void put(std::string& out, const Form& form, std::string_view text);

// Reads a number line of `form`; the number must lie in [min, max].
Match match(const Form& form, std::string_view line, long min, long max,
            long& number);
// Reads a text (or fixed) line of `form`.
bool match(const Form& form, std::string_view line, std::string& text);
// True when the line is the fixed line of `form`.
bool is(const Form& form, std::string_view line);

// The form as a reader expects it, for messages: "You heal N per day.".
std::string describe(const Form& form);

// A skill line: the tag, the name (and for long names " - " and the
// description) padded to the names' width, a space and the level "%-2d".
void put_skill(std::string& out, const Skill& skill, SkillNames names);
// Reads a skill line written with `names`; out of range when the level
// does not fit 16 bits.
Match match_skill(std::string_view line, SkillNames names, Skill& skill);
// The names a skill line was written with, from its width; false when it
// has neither width.
bool skill_names_of(std::string_view line, SkillNames& names);

// A quirk line: a description in 45 columns and its cost "+3", or a note.
void put_quirk(std::string& out, const Quirk& quirk);
// Reads a quirk line: a cost when the line has one in its columns, else
// the whole line as a note.
Quirk quirk_of(std::string_view line);
// A quirk's cost as the sheet prints it, with its sign: "+3", "-4".
std::string cost_text(int cost);

// A sibling line begins so, the sibling's number after it.
inline constexpr std::string_view kSiblingStart = "Sibling #";
// The line of sibling `number`: "Sibling #%d\t%-10s %-10s %-s".
void put_sibling(std::string& out, int number, const Sibling& sibling);
// Reads the line of sibling `number`; false when it is not that line.
bool match_sibling(std::string_view line, int number, Sibling& sibling);

// A year's first line begins so, the age after it.
inline constexpr std::string_view kYearStart = "Fateline ";
// A year's first line: "Fateline %2d:  " and the heading.
void put_year_heading(std::string& out, int age, std::string_view heading);
// Reads the first line of the year of `age`; false when it is not that line.
bool match_year_heading(std::string_view line, int age, std::string& heading);
// True when the line starts a year block.
bool begins_year(std::string_view line);

// The skill categories a tag may name.
inline constexpr std::string_view kCategories[] = {
    "ATTR", "BOD", "COOL", "EMP", "INT", "REF", "TECH", "PSY", "SPEC"};
// Whether every category fits a tag's columns with its parentheses.
constexpr bool categories_fit() {
  for (std::string_view c : kCategories)
    if (c.size() + 2 > kTagWidth) return false;
  return true;
}
static_assert(categories_fit(), "every tag fits its 7 columns");
// True when the text is one of the categories.
bool is_category(std::string_view text);

// The texts a sibling's sex and age may be.
inline constexpr std::string_view kSexes[] = {"Male", "Female"};
inline constexpr std::string_view kSiblingAges[] = {"Older", "Younger",
                                                    "Twin"};
// True when the text is one of the sexes, or of the sibling ages.
bool is_sex(std::string_view text);
bool is_sibling_age(std::string_view text);

}  // namespace sheet
