// A JSON value as text, laid out as the JSON library's dump(2) lays it
// out, written straight into the output at any depth: an array's elements
// need no second pass to indent them, and no copy of the text is made.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace sheet {

// Appends `value` to `out` indented by two spaces a level, as if it stood
// `depth` levels deep: the first line at the caller's place, every later
// line indented for that depth. Texts are UTF-8 already (every reader
// checks them), so only quotes, backslashes and control characters are
// escaped.
void write_json(const nlohmann::ordered_json& value, int depth,
                std::string& out);

}  // namespace sheet
