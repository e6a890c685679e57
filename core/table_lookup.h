// Whether a text is one of a table's entries: how a reader of the sheet
// tells a whole line from one cut short, where the line's text comes from
// a table.
#pragma once

#include <span>
#include <string_view>

// True when `text` is an entry of `table`.
inline bool in_table(std::span<const char* const> table, std::string_view text) {
  for (const char* entry : table)
    if (text == entry) return true;
  return false;
}
