// The lines of the character sheet, described once: the writers of both
// sheets write every line from these descriptions, and synthra-sheet reads
// and writes the same lines from them.
//
// Most lines are a fixed text, or a fixed text with one number or one text
// between a fixed start and a fixed end: a `Form`. The few lines with more
// than one value (a statistic, a skill, a quirk, a sibling, a year's first
// line) have a writer and a reader side by side below. Every reader accepts
// a line only when its writer, given the values read, writes that very line
// back, so reading and writing are each other's inverse by construction.
//
// This library knows the sheet's text and nothing else: it holds no table
// of the programs and no record.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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
// No sheet line comes near this; a longer one is refused before it is read
// whole, so a line of megabytes costs no memory.
inline constexpr std::size_t kMaxLineBytes = 4096;

// The UTF-8 byte-order mark an editor may save at the start of a file.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A label padded to its 26 columns, then the colon and two spaces.
constexpr bool is_label(std::string_view label) {
  return label.size() == kLabelWidth + 3 &&
         label.substr(kLabelWidth) == ":  " && label.front() != ' ';
}

inline constexpr Form kBlank{""};
inline constexpr Form kMoney{"Starting Eurobucks        :  ", Slot::number};
inline constexpr Form kWage{"Your monthly wage         :  ", Slot::number};
inline constexpr Form kUnemployed{"You are unemployed"};
inline constexpr Form kRole{"Your role                 :  ", Slot::text};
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

// The look and motivation lines of a person, in sheet order; the first
// reads "Wear" for the character's own look and "Clothing" for a person
// met in a year.
inline constexpr int kLookLines = 9;
using Look = std::array<std::string, kLookLines>;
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

// Between a statistic's name and its value.
inline constexpr std::string_view kStatJoint = " = ";
// The form of a statistic's line: its `name` (from the statistic table),
// " = " and the value in two columns. The form points into `label`, which
// keeps the name and the joint.
Form stat_form(std::string_view name, std::string& label);

// The text without the spaces that pad it to its column.
std::string_view trim_right(std::string_view text);
// The line without the spaces and tabs at its end, as a text editor may save
// it: the form in which every reader below compares a line.
std::string_view trim_line_end(std::string_view line);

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

// --- Skill lines -----------------------------------------------------------

// Which skill texts a sheet was written with.
enum class SkillNames { short_names, long_names };

// The columns a skill's entry fills with `names`: 35 or 72.
std::size_t skill_width(SkillNames names);

// One skill line. `description` is empty for short names; for long names it
// is the text after " - ", as printed, without the padding to 72 columns.
struct Skill {
  std::string category;  // the tag without its parentheses: "REF", "SPEC"
  std::string name;
  std::string description;
  int16_t level = 0;

  bool operator==(const Skill&) const = default;
};

// A skill line from the skill's entry as the skill tables hold it (the
// tag, the name and for long names " - " and the description, padded to the
// names' width): the entry, a space and the level "%-2d".
void put_skill_entry(std::string& out, std::string_view entry, int level);
// A skill line from the skill's parts.
void put_skill(std::string& out, const Skill& skill, SkillNames names);
// Reads a skill line written with `names`; out of range when the level
// does not fit 16 bits.
Match match_skill(std::string_view line, SkillNames names, Skill& skill);
// The names a skill line was written with, from its width; false when it
// has neither width.
bool skill_names_of(std::string_view line, SkillNames& names);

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

// --- Quirk lines -----------------------------------------------------------

// A quirk's cost is one digit and its sign.
inline constexpr int kQuirkCostLimit = 9;

// One quirk line: a description and a cost (+3, -4) in fixed columns, or a
// note that does not have that form (the were-wolf's two notes).
struct Quirk {
  std::string text;
  bool has_cost = false;
  int cost = 0;  // -kQuirkCostLimit to kQuirkCostLimit

  bool operator==(const Quirk&) const = default;
};

// The cost a quirk line carries in its last two columns: a description
// left-justified in 45 columns, then a sign and one digit ("+3", "-4"; never
// "-0"). False for a line without that form, a note.
constexpr bool cost_of(std::string_view line, int& cost) {
  if (line.size() != kQuirkWidth + 2 || line[kQuirkWidth - 1] != ' ' ||
      line.substr(0, kQuirkWidth).find_first_not_of(' ') ==
          std::string_view::npos)
    return false;
  const char sign = line[kQuirkWidth];
  const char digit = line[kQuirkWidth + 1];
  if ((sign != '+' && sign != '-') || digit < '0' || digit > '9' ||
      (sign == '-' && digit == '0'))
    return false;
  cost = sign == '-' ? -(digit - '0') : digit - '0';
  return true;
}

// A quirk line: a description in 45 columns and its cost "+3", or a note.
void put_quirk(std::string& out, const Quirk& quirk);
// Reads a quirk line: a description and its cost when the line has them
// in their columns (a description that does not end in a tab), else the
// whole line as a note.
Quirk quirk_of(std::string_view line);
// A quirk's cost as the sheet prints it, with its sign: "+3", "-4".
std::string cost_text(int cost);

// --- Sibling lines ---------------------------------------------------------

struct Sibling {
  std::string sex;      // "Male" or "Female"
  std::string age;      // "Older", "Younger" or "Twin"
  std::string feeling;  // towards the character

  bool operator==(const Sibling&) const = default;
};

// A sibling line begins so, the sibling's number after it.
inline constexpr std::string_view kSiblingStart = "Sibling #";
// The line of sibling `number`: "Sibling #%d\t%-10s %-10s %-s".
void put_sibling(std::string& out, int number, const Sibling& sibling);
// Reads the line of sibling `number`; false when it is not that line.
bool match_sibling(std::string_view line, int number, Sibling& sibling);

// The texts a sibling's sex and age may be.
inline constexpr std::string_view kSexes[] = {"Male", "Female"};
inline constexpr std::string_view kSiblingAges[] = {"Older", "Younger",
                                                    "Twin"};
// True when the text is one of the sexes, or of the sibling ages.
bool is_sex(std::string_view text);
bool is_sibling_age(std::string_view text);

// --- Year headings ---------------------------------------------------------

// A year's first line begins so, the age after it.
inline constexpr std::string_view kYearStart = "Fateline ";
// A year's first line: "Fateline %2d:  " and the year's first event.
void put_year_heading(std::string& out, int age, std::string_view heading);
// Reads the first line of the year of `age`; false when it is not that line.
bool match_year_heading(std::string_view line, int age, std::string& heading);
// True when the line starts a year block.
bool begins_year(std::string_view line);

}  // namespace sheet
