#include "sheet_blocks.h"

#include <string>

#include "dice.h"
#include "lines.h"
#include "prompt.h"
#include "sheet.h"
#include "skill_tables.h"
#include "tables.h"

void write_wage(std::FILE* file, int wage) {
  std::string text;
  if (die_roll(1, 6) <= 4) {
    sheet::put(text, sheet::kWage, wage);
  } else {
    sheet::put(text, sheet::kUnemployed);
  }
  write_text(file, text);
}

void write_role(std::FILE* file, int role) {
  std::string text;
  sheet::put(text, sheet::kRole, roles[role]);
  write_text(file, text);
}

const char* const* ask_skill_names() {
  std::fputs("Output long or short skill names? (l/s) ", stdout);
  return checkchar("ls") == 'l' ? long_skills : short_skills;
}

void write_skills(std::FILE* file, const synthra::CP* Punk,
                  const char* const* names) {
  std::string text;
  for (int i = 0; i < Punk->skills; ++i)
    sheet::put_skill_entry(text, names[Punk->SK[i].name], Punk->SK[i].level);
  write_text(file, text);
}

namespace {

void put_quirks(std::string& text, const synthra::CP* Punk) {
  for (int i = 0; i < Punk->quirks; ++i)
    sheet::put(text, sheet::kQuirkLine, Punk->QU[i]);
}

}  // namespace

void write_natures(std::FILE* file, const synthra::CP* Punk) {
  std::string text;
  if (Punk->vamp != 0) {
    sheet::put(text, sheet::kVampire);
    sheet::put(text, sheet::kVampireYears, Punk->VY);
    sheet::put(text, sheet::kFeed, Punk->feed);
    sheet::put(text, sheet::kHeal, Punk->heal);
    put_quirks(text, Punk);
  } else {
    sheet::put(text, sheet::kNotVampire);
  }
  if (Punk->wolf == kLycanthrope) {
    sheet::put(text, sheet::kLycanthrope);
    put_quirks(text, Punk);
  } else {
    sheet::put(text, sheet::kNotLycanthrope);
  }
  if (Punk->wolf == kFullWereWolf) {
    sheet::put(text, sheet::kWereWolf);
    put_quirks(text, Punk);
    sheet::put(text, sheet::kWereWolfYears, Punk->VY);
    sheet::put(text, sheet::kKill);
    sheet::put(text, sheet::kHeal, Punk->heal);
  } else {
    sheet::put(text, sheet::kNotWereWolf);
  }
  if (Punk->psy != 0) {
    sheet::put(text, sheet::kPsychic);
    sheet::put(text, sheet::kPsyCat, Punk->psycat);
  } else {
    sheet::put(text, sheet::kNotPsychic);
  }
  write_text(file, text);
}
