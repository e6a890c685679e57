// The character sheet's shared pieces: the file-name dialogue, the blocks
// both programs' sheets have, and the closing of the file. Each program's
// `output` writes its sheet from them in its own order.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "record_parts.h"

// Prints `heading` (when not null) and `prompt`, reads a file name and
// starts the sheet, asking again while it cannot be created there; a name
// shorter than 2 characters once white space is removed (NUL bytes not
// counted) gives `fallback`, and a longer one holding a NUL is refused. An
// existing file of the name stays as it was until close_sheet.
std::FILE* open_sheet(const char* heading, const char* prompt,
                      const char* fallback, std::string& name);

// Writes sheet lines (from the sheet's line descriptions) to the sheet; a
// failed write shows when the sheet is closed.
void write_text(std::FILE* file, const std::string& text);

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

// One block per year of the history; a year that brings a person has the
// person's sex and role rolled now, as they are written, and never stored.
void write_years(std::FILE* file, int age, const YEAR* YE);

// Closes the sheet open_sheet started and puts it in place of any file of
// its `name`; a write or close error ends the run with status 1, that file
// left as it was.
void close_sheet(const std::string& name);
