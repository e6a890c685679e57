// The character sheet: the file-name dialogue and the plain-text sheet,
// in synthra's full form and fateline's shorter one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "record.h"
#include "sheet_synthra.h"

// Prints `heading` (when not null) and `prompt`, reads a file name and
// starts the sheet, asking again while it cannot be created there; a name
// shorter than 2 characters once white space is removed (NUL bytes not
// counted) gives `fallback`, and a longer one holding a NUL is refused. An
// existing file of the name stays as it was until close_sheet.
std::FILE* open_sheet(const char* heading, const char* prompt,
                      const char* fallback, std::string& name);

// The 17 statistics lines.
void write_stats(std::FILE* file, const int16_t* stat);

// The money line.
void write_money(std::FILE* file, int32_t eb);

// The nine look and motivation lines of a person; the first is labelled
// "Wear" for the character's `own` look and "Clothing" for a person met.
void write_person(std::FILE* file, const PERSON& P, bool own);

// The family background and the siblings (or the only-child line).
void write_family(std::FILE* file, const char* const* family, int sib,
                  const SIBLING* SI);

// One block per year of the history, each with its person when it has one.
void write_years(std::FILE* file, int age, const YEAR* YE);

// Closes the sheet and puts it in place of any file of its name; a write
// or close error ends the run with status 1, that file left as it was.
void close_sheet(std::FILE* file, const std::string& name);

// Writes the character sheet; synthra's has the full set of blocks.
template <class Record>
void output(Record* Punk) {
  std::string name;
  std::FILE* file;
  if constexpr (FullRecord<Record>) {
    file = open_sheet("File Output:\n", "Please enter file name: ", "charfile",
                      name);
  } else {
    file = open_sheet(nullptr, "Please enter output file name: ", "lifefile",
                      name);
  }
  write_stats(file, Punk->stat);
  std::fputs("\n", file);
  write_money(file, Punk->eb);
  if constexpr (FullRecord<Record>) {
    write_character(file, Punk);
  } else {
    std::fputs("\n", file);
  }
  write_family(file, Punk->family, Punk->sib, Punk->SI);
  std::fputs("\n", file);
  if constexpr (FullRecord<Record>) {
    write_natures(file, Punk);
    std::fputs("\n", file);
  }
  write_years(file, Punk->age, Punk->YE);
  close_sheet(file, name);
}
