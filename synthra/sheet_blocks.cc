#include "sheet_blocks.h"

#include "dice.h"
#include "prompt.h"
#include "skill_tables.h"
#include "tables.h"

void write_wage(std::FILE* file, int wage) {
  if (die_roll(1, 6) <= 4) {
    std::fprintf(file, "Your monthly wage         :  %d\n", wage);
  } else {
    std::fputs("You are unemployed\n", file);
  }
}

void write_role(std::FILE* file, int role) {
  std::fprintf(file, "Your role                 :  %s\n", roles[role]);
}

const char* const* ask_skill_names() {
  std::fputs("Output long or short skill names? (l/s) ", stdout);
  return checkchar("ls") == 'l' ? long_skills : short_skills;
}

void write_skills(std::FILE* file, const synthra::CP* Punk,
                  const char* const* names) {
  for (int i = 0; i < Punk->skills; ++i) {
    std::fprintf(file, "%s %-2d\n", names[Punk->SK[i].name], Punk->SK[i].level);
  }
}

namespace {

void write_quirks(std::FILE* file, const synthra::CP* Punk) {
  for (int i = 0; i < Punk->quirks; ++i) std::fprintf(file, "%s\n", Punk->QU[i]);
}

}  // namespace

void write_natures(std::FILE* file, const synthra::CP* Punk) {
  if (Punk->vamp != 0) {
    std::fputs("You are a vampire.\n", file);
    std::fprintf(file, "You have %d Vampire Years.\n", Punk->VY);
    std::fprintf(file, "You must feed every %d days.\n", Punk->feed);
    std::fprintf(file, "You heal %d per day.\n", Punk->heal);
    write_quirks(file, Punk);
  } else {
    std::fputs("You are not a vampire.\n", file);
  }
  if (Punk->wolf == kLycanthrope) {
    std::fputs("You are a lycanthrope.\n", file);
    write_quirks(file, Punk);
  } else {
    std::fputs("You are not a lycanthrope.\n", file);
  }
  if (Punk->wolf == kFullWereWolf) {
    std::fputs("You are a were-wolf.\n", file);
    write_quirks(file, Punk);
    std::fprintf(file, "You have %d Were-Wolf Years.\n", Punk->VY);
    std::fputs("You must kill 3 times each full moon.\n", file);
    std::fprintf(file, "You heal %d per day.\n", Punk->heal);
  } else {
    std::fputs("You are not a were-wolf.\n", file);
  }
  if (Punk->psy != 0) {
    std::fputs("You have psychic powers.\n", file);
    std::fprintf(file, "PsyCat = %s\n", Punk->psycat);
  } else {
    std::fputs("You do not have psychic powers.\n", file);
  }
}
