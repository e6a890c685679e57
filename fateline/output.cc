/*
 * Opens the sheet, writes its blocks parted by empty lines and closes it, with `name` passed from
 * open_sheet on to close_sheet.
 */
#include "output.h"

#include <cstdio>
#include <string>

#include "sheet.h"

void output(fateline::CP* Punk) {
  std::string name;
  std::FILE* file =
      open_sheet(nullptr, "Please enter output file name: ", "lifefile", name);
  write_stats(file, Punk->stat);
  std::fputs("\n", file);
  write_money(file, Punk->eb);
  std::fputs("\n", file);
  write_family(file, Punk->family, Punk->sib, Punk->SI);
  std::fputs("\n", file);
  write_years(file, Punk->age, Punk->YE);
  close_sheet(name);
}
