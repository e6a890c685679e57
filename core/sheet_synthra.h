// The blocks that only synthra's sheet has.
#pragma once

#include <cstdio>

#include "record.h"

// The wage (rolled now), role, the character's own person and, after asking
// on the console for long or short names, the skill lines.
void write_character(std::FILE* file, const synthra::CP* Punk);

// The vampire, lycanthrope, were-wolf and psychic lines.
void write_natures(std::FILE* file, const synthra::CP* Punk);
