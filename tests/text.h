// Small text helpers for the tests.
#pragma once

#include <cstdlib>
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
