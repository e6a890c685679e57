// The blocks that only synthra's sheet has.
#pragma once

#include <cstdio>

#include "record.h"

// Rolls a d6 for whether the character draws its wage, and writes the wage
// line (1 to 4) or the unemployed line; the roll is never stored.
void write_wage(std::FILE* file, int wage);

// The role line.
void write_role(std::FILE* file, int role);

// Asks on the console whether the sheet lists long or short skill names;
// the table to write them from.
const char* const* ask_skill_names();

// One line per entry of the skill list, its name from `names`.
void write_skills(std::FILE* file, const synthra::CP* Punk,
                  const char* const* names);

// The vampire, lycanthrope, were-wolf and psychic lines.
void write_natures(std::FILE* file, const synthra::CP* Punk);
