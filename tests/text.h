// Small text helpers for the tests: finding, formatting and looking up texts.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

// How often `part` stands in `text`, overlaps counted.
inline int occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos;
       at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

// The number that follows the first `head` in `text`, or -1 without one.
inline int number_after(const std::string& text, const std::string& head) {
  const size_t at = text.find(head);
  return at == std::string::npos ? -1
                                 : std::atoi(text.c_str() + at + head.size());
}

// The numbers as a player types them, one answer a line.
inline std::string answers(const std::vector<int>& numbers) {
  std::string text;
  for (int n : numbers) text += std::to_string(n) + "\n";
  return text;
}

// The text a printf format gives.
[[gnu::format(printf, 1, 2)]] inline std::string formatted(const char* format,
                                                           ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// True when `text` is one of the entries of `table`.
inline bool in_table(const std::string& text,
                     std::span<const char* const> table) {
  for (const char* entry : table) {
    if (text == entry) return true;
  }
  return false;
}
