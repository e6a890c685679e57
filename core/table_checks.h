// Compile-time checks on the constant text tables. Each function is
// constexpr so that a table's form (sizes, widths, prefixes, tags) is
// verified by static_asserts beside the table itself.
#pragma once

#include <cstddef>

// Number of characters of a text, without its terminating NUL.
constexpr std::size_t text_length(const char* text) {
  std::size_t n = 0;
  while (text[n] != '\0') ++n;
  return n;
}

// True when the two texts are equal character for character.
constexpr bool same_text(const char* a, const char* b) {
  std::size_t i = 0;
  while (a[i] != '\0' && a[i] == b[i]) ++i;
  return a[i] == b[i];
}

// True when the text begins with the prefix.
constexpr bool begins_with(const char* text, const char* prefix) {
  for (std::size_t i = 0; prefix[i] != '\0'; ++i)
    if (text[i] != prefix[i]) return false;
  return true;
}

// Length of the text left-justified in the first `width` columns.
constexpr std::size_t field_length(const char* text, std::size_t width) {
  std::size_t n = width;
  while (n > 0 && text[n - 1] == ' ') --n;
  return n;
}

// True when the text left-justified in the first `width` columns ends so.
constexpr bool field_ends_with(const char* text, std::size_t width,
                               const char* suffix) {
  const std::size_t field = field_length(text, width);
  const std::size_t tail = text_length(suffix);
  return tail <= field && begins_with(text + field - tail, suffix);
}

// True when the text is only printable 7-bit ASCII, the same on any console.
constexpr bool is_printable(const char* text) {
  for (std::size_t i = 0; text[i] != '\0'; ++i)
    if (text[i] < ' ' || text[i] > '~') return false;
  return true;
}

// True when the text is printable, not empty, and has no edge spaces.
constexpr bool is_trimmed(const char* text) {
  const std::size_t n = text_length(text);
  return n > 0 && is_printable(text) && text[0] != ' ' && text[n - 1] != ' ';
}

// True when the text is a bare name: trimmed and without a parenthesised tag.
constexpr bool is_bare_name(const char* text) {
  for (std::size_t i = 0; text[i] != '\0'; ++i)
    if (text[i] == '(' || text[i] == ')') return false;
  return is_trimmed(text);
}

// True when the text is a name in `width` columns, then "(tag)" at the end.
constexpr bool is_tagged_name(const char* text, std::size_t width) {
  const std::size_t n = text_length(text);
  if (n < width + 3 || text[0] == ' ' || text[width] != '(' ||
      text[n - 1] != ')' || !is_printable(text))
    return false;
  for (std::size_t i = 0; i < width; ++i)
    if (text[i] == '(' || text[i] == ')') return false;
  for (std::size_t i = width + 1; i < n - 1; ++i)
    if (text[i] == '(' || text[i] == ')' || text[i] == ' ') return false;
  return true;
}

// Number of entries of a table equal to the text.
template <std::size_t N>
constexpr std::size_t count_of(const char* const (&table)[N],
                               const char* text) {
  std::size_t n = 0;
  for (const char* entry : table)
    if (same_text(entry, text)) ++n;
  return n;
}

// True when every entry of the table is exactly `width` characters long.
template <std::size_t N>
constexpr bool all_of_width(const char* const (&table)[N], std::size_t width) {
  for (const char* entry : table)
    if (text_length(entry) != width || !is_printable(entry)) return false;
  return true;
}

// True when no entry of the table is longer than `most` characters.
template <std::size_t N>
constexpr bool all_at_most(const char* const (&table)[N], std::size_t most) {
  for (const char* entry : table)
    if (text_length(entry) > most) return false;
  return true;
}

// True when every entry of the table has the character `c` at `column`.
template <std::size_t N>
constexpr bool all_char_at(const char* const (&table)[N], std::size_t column,
                           char c) {
  for (const char* entry : table)
    if (text_length(entry) <= column || entry[column] != c) return false;
  return true;
}

// True when every entry of the table is trimmed (see is_trimmed).
template <std::size_t N>
constexpr bool all_trimmed(const char* const (&table)[N]) {
  for (const char* entry : table)
    if (!is_trimmed(entry)) return false;
  return true;
}

// True when entries `first` to `last` of the table begin with the prefix.
template <std::size_t N>
constexpr bool range_begins_with(const char* const (&table)[N],
                                 std::size_t first, std::size_t last,
                                 const char* prefix) {
  if (first > last || last >= N) return false;
  for (std::size_t i = first; i <= last; ++i)
    if (!begins_with(table[i], prefix)) return false;
  return true;
}

// True when every entry of the table begins with the prefix.
template <std::size_t N>
constexpr bool all_begin_with(const char* const (&table)[N],
                              const char* prefix) {
  return range_begins_with(table, 0, N - 1, prefix);
}

// True when the listed entries of the table begin with the prefix.
template <std::size_t N, std::size_t K>
constexpr bool entries_begin_with(const char* const (&table)[N],
                                  const std::size_t (&index)[K],
                                  const char* prefix) {
  for (std::size_t i : index)
    if (i >= N || !begins_with(table[i], prefix)) return false;
  return true;
}

// True when every entry's field from column `from` is left-justified.
template <std::size_t N>
constexpr bool all_justified_from(const char* const (&table)[N],
                                  std::size_t from) {
  for (const char* entry : table)
    if (text_length(entry) <= from || entry[from] == ' ') return false;
  return true;
}

// True when the listed entries of the table are pairwise different texts.
template <std::size_t N, std::size_t K>
constexpr bool entries_distinct(const char* const (&table)[N],
                                const std::size_t (&index)[K]) {
  for (std::size_t a = 0; a < K; ++a)
    for (std::size_t b = a + 1; b < K; ++b)
      if (index[a] >= N || index[b] >= N ||
          same_text(table[index[a]], table[index[b]]))
        return false;
  return true;
}

// True when entries `first` to `last` of the table are pairwise different.
template <std::size_t N>
constexpr bool range_distinct(const char* const (&table)[N], std::size_t first,
                              std::size_t last) {
  if (first > last || last >= N) return false;
  for (std::size_t a = first; a <= last; ++a)
    for (std::size_t b = a + 1; b <= last; ++b)
      if (same_text(table[a], table[b])) return false;
  return true;
}

// True when exactly the listed entries are bare names, the rest tagged.
template <std::size_t N, std::size_t K>
constexpr bool bare_at_tagged_elsewhere(const char* const (&table)[N],
                                        const std::size_t (&bare)[K],
                                        std::size_t width) {
  for (std::size_t i = 0; i < N; ++i) {
    bool listed = false;
    for (std::size_t b : bare) listed = listed || b == i;
    if (listed ? !is_bare_name(table[i]) : !is_tagged_name(table[i], width))
      return false;
  }
  return true;
}

// True when the descriptions of entries `first` to `last` end with suffix.
template <std::size_t N>
constexpr bool range_fields_end_with(const char* const (&table)[N],
                                     std::size_t first, std::size_t last,
                                     std::size_t width, const char* suffix) {
  if (first > last || last >= N) return false;
  for (std::size_t i = first; i <= last; ++i)
    if (!field_ends_with(table[i], width, suffix)) return false;
  return true;
}
