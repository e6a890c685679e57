// Reads characters from JSON in the "synthra-character" format, as the
// input streams in: each character is checked member by member as it
// comes, refused at the first member that breaks the format, and handed on
// and dropped once complete.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "character.h"

namespace sheet {

// Reads every character of the JSON on `stream` (one object or an array of
// them) and hands each to `each` in order; false with one message in
// `error` ("name: at /skills/3/level: expected ..." or "name:LINE:COLUMN:
// invalid JSON: ...") at the first fault. `on_array` is told, before any
// character, when the input is an array.
bool read_json(std::FILE* stream, const std::string& name,
               const std::function<void(const Character&)>& each,
               std::string& error, const std::function<void()>& on_array);

}  // namespace sheet
