// synthra's and fateline's text sheets: read into a Character, written
// back byte for byte.
#pragma once

#include <string>

#include "character.h"
#include "line_reader.h"

namespace sheet {

// Appends the sheet of the character, exactly as its program writes it.
void write_text(const Character& character, std::string& out);

// Reads one whole sheet from `in`, which must stand at a sheet's first line;
// false on the first line that is not what the sheet must hold there, the
// error then in `in`. The sheet ends at the end of the input or where the
// next sheet begins.
bool read_text(LineReader& in, Character& character);

}  // namespace sheet
