// What several synthra tests build: a character at a given point of the
// creation, and the look-ups and formatting of table texts.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "record.h"

// The typical character's primary statistics, INT to BOD.
inline const std::vector<int> kTypicalStats = {6, 7, 5, 6, 5, 6, 7, 5, 8};

// A Solo's package: the special ability, then the nine career skills.
inline const std::vector<int> kSolo = {113, 23, 65, 56, 68, 67, 78, 55, 82, 81};

// Stands for the pickup points calc_punk gives, INT + REF.
inline constexpr int kIntPlusRef = INT_MIN;

// A character as the steps before the natures leave it: the primary
// statistics `primaries`, REP 1, ten career skills (entries 20 to 29 at
// level 4) and `points` pickup points.
inline synthra::CP character(const std::vector<int>& primaries = kTypicalStats,
                             int points = kIntPlusRef) {
  synthra::CP punk{};
  for (int i = 0; i < kPrimaryStats; ++i) {
    punk.stat[i] = static_cast<int16_t>(primaries[i]);
  }
  punk.stat[REP] = 1;
  punk.skills = 10;
  for (int i = 0; i < 10; ++i) {
    punk.SK[i] = SKILL{static_cast<int16_t>(20 + i), 4, 0};
  }
  punk.puskills =
      static_cast<int16_t>(points != kIntPlusRef ? points : primaries[INT] + primaries[REF]);
  return punk;
}

// The character above as a Solo: its career skills are the package's.
inline synthra::CP solo_character(const std::vector<int>& primaries = kTypicalStats) {
  synthra::CP punk = character(primaries);
  for (int i = 0; i < 10; ++i) punk.SK[i].name = static_cast<int16_t>(kSolo[i]);
  return punk;
}

// True when the entry `skill` is in a Solo's package.
inline bool in_solo_package(int skill) {
  return std::find(kSolo.begin(), kSolo.end(), skill) != kSolo.end();
}

// Nine statistics from 2 to 10 that sum to `total` (18 to 90), the
// highest first.
inline std::vector<int> spend_total(int total) {
  std::vector<int> values(9, 2);
  int left = total - 18;
  for (int& v : values) {
    const int more = left < 8 ? left : 8;
    v += more;
    left -= more;
  }
  return values;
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
inline bool in_table(const std::string& text, std::span<const char* const> table) {
  for (const char* entry : table) {
    if (text == entry) return true;
  }
  return false;
}
