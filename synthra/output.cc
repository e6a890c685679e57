/*
 * Writes the sheet from top to bottom through one open file, each block in its fixed place with
 * blank lines between groups. The name that open_sheet fills in is what close_sheet gets at the
 * end.
 */
#include "output.h"

#include <cstdio>
#include <string>

#include "sheet.h"
#include "sheet_blocks.h"

void output(synthra::CP* Punk) {
  std::string name;
  std::FILE* file =
      open_sheet("File Output:\n", "Please enter file name: ", "charfile", name);
  write_stats(file, Punk->stat);
  std::fputs("\n", file);
  write_money(file, Punk->eb);
  write_wage(file, Punk->wage);
  write_role(file, Punk->role);
  write_person(file, Punk->ME, true);
  std::fputs("\n", file);
  // The question about names is asked here, after the blocks above have been written.
  write_skills(file, Punk, ask_skill_names());
  std::fputs("\n", file);
  write_family(file, Punk->family, Punk->sib, Punk->SI);
  std::fputs("\n", file);
  write_natures(file, Punk);
  std::fputs("\n", file);
  write_years(file, Punk->age, Punk->YE);
  close_sheet(name);
}
