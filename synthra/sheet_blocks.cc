/*
 * Writes the wage, role, skill and nature blocks of the sheet, each built as one string and handed
 * to write_text in a single call. The skill block needs a name table, which ask_skill_names picks
 * from the user's answer. The character record is only read.
 */
#include "sheet_blocks.h"

#include <string>
#include <vector>

#include "blocks.h"
#include "dice.h"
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

// The stored skill number indexes the name table directly; an empty skill list writes an empty
// text.
void write_skills(std::FILE* file, const synthra::CP* Punk,
                  const char* const* names) {
  std::string text;
  for (int i = 0; i < Punk->skills; ++i)
    sheet::put_skill_entry(text, names[Punk->SK[i].name], Punk->SK[i].level);
  write_text(file, text);
}

void write_natures(std::FILE* file, const synthra::CP* Punk) {
  // One quirk list, which every nature the character has shows whole.
  std::vector<sheet::Quirk> quirks;
  for (int i = 0; i < Punk->quirks; ++i)
    quirks.push_back(sheet::quirk_of(Punk->QU[i]));
  std::string text;
  // Lycanthrope and full were-wolf are two values of the one wolf field, so at most one of them
  // applies; vampire and psychic have fields of their own.
  sheet::put_natures(text, {Punk->vamp != 0, Punk->VY, Punk->feed, Punk->heal, quirks},
                     {Punk->wolf == kLycanthrope, quirks},
                     {Punk->wolf == kFullWereWolf, quirks, Punk->VY, Punk->heal},
                     {Punk->psy != 0, Punk->psycat});
  write_text(file, text);
}
