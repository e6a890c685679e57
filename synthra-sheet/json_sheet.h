// A character as JSON: the "synthra-character" format, version 1, which the
// shipped schema synthra-character.schema.json describes.
#pragma once

#include <string>

#include "character.h"

namespace sheet {

// Appends the character as a JSON object, its members in sheet order,
// laid out as the JSON library's dump(2) would lay it out `depth` levels
// deep (1 for an element of an array).
void write_json(const Character& character, int depth, std::string& out);

}  // namespace sheet
