// Compile-time checks that only the skill and quirk tables need, built on
// the general checks of the text tables.
#pragma once

#include <cstddef>

#include "lines.h"
#include "table_checks.h"

// True when a long skill entry names the short entry's skill, then " - ".
constexpr bool names_same_skill(const char* long_entry, const char* short_entry,
                                std::size_t tag_width) {
  const char* name = short_entry + tag_width;
  const char* text = long_entry + tag_width;
  const std::size_t n = field_length(name, text_length(name));
  for (std::size_t i = 0; i < n; ++i)
    if (text[i] != name[i]) return false;
  return begins_with(text + n, " - ") && text[n + 3] != ' ' &&
         text[n + 3] != '\0';
}

// True when long entries `first` to `last` name the short entries' skills.
template <std::size_t N>
constexpr bool range_names_same_skills(const char* const (&long_table)[N],
                                       const char* const (&short_table)[N],
                                       std::size_t first, std::size_t last,
                                       std::size_t tag_width) {
  if (first > last || last >= N) return false;
  for (std::size_t i = first; i <= last; ++i)
    if (!names_same_skill(long_table[i], short_table[i], tag_width))
      return false;
  return true;
}

// True when a quirk text is printable, begins with its description and has
// the form quirk_cost reads: a description in the sheet's quirk columns,
// then a sign and one digit.
constexpr bool is_quirk_text(const char* text) {
  int cost = 0;
  return is_printable(text) && text[0] != ' ' && sheet::cost_of(text, cost);
}

// True when every entry of the table is a quirk text (see is_quirk_text).
template <std::size_t N>
constexpr bool all_quirk_texts(const char* const (&texts)[N]) {
  for (const char* text : texts)
    if (!is_quirk_text(text)) return false;
  return true;
}
