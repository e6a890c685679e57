// A character as JSON: the "synthra-character" format, version 1, which the
// shipped schema synthra-character.schema.json describes.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "character.h"

namespace sheet {

// Appends the character as a JSON object, its members in sheet order,
// laid out as the JSON library's dump(2) would lay it out `depth` levels
// deep (1 for an element of an array).
void write_json(const Character& character, int depth, std::string& out);

// Reads a character from the JSON value found at the JSON pointer `where`
// of `name`; false with one message in `error` ("name: at /skills/3/level:
// expected ...") when the value breaks the format, or when the sheet it
// describes could not be read back from its own text.
bool from_json(const nlohmann::json& value, const std::string& name,
               const std::string& where, Character& character,
               std::string& error);

}  // namespace sheet
