// The grids in docs/table-grids.md, where each pairing of history texts the
// dice can print together was read: their legends are the tables' current
// texts, and every cell of every grid is read.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "history.h"
#include "record_parts.h"
#include "scripted_dice.h"
#include "tables.h"

namespace {

struct Legend {
  std::string text;
  bool fixed;
};

std::vector<std::string> doc_lines() {
  std::ifstream in(TABLE_GRIDS_FILE);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// True for a legend's key: a capital letter and an entry's number.
bool is_key(const std::string& word) {
  if (word.size() < 2 || !std::isupper(static_cast<unsigned char>(word[0])))
    return false;
  for (size_t i = 1; i < word.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(word[i]))) return false;
  return true;
}

// The legends of the grids by key ("M3"): lines "- M3 `text`", " *" after
// the text marking a fixed one.
std::map<std::string, Legend> legends(const std::vector<std::string>& lines) {
  std::map<std::string, Legend> all;
  for (const std::string& line : lines) {
    const size_t open = line.find(" `");
    const size_t close = line.find('`', open + 2);
    if (line.rfind("- ", 0) != 0 || open == std::string::npos ||
        close == std::string::npos || !is_key(line.substr(2, open - 2)))
      continue;
    all[line.substr(2, open - 2)] = {
        line.substr(open + 2, close - open - 2),
        line.compare(close + 1, 2, " *") == 0};
  }
  return all;
}

// The accident's detail line that a sub-roll gives.
std::string accident_line(int sub_roll) {
  std::vector<Roll> rolls = {{10, 1}, {10, 1}, {10, 5}, {10, sub_roll}, {5, 1}};
  YEAR years[kYears] = {};
  int32_t eb = 0;
  int16_t stat[kStats] = {};
  ScriptedDice dice(rolls);
  make_years(17, years, &eb, stat);
  return years[0].event[2];
}

struct Table {
  const char* const* entries;
  int size;
};

// The tables the grids read, by the letter of their keys.
const std::map<char, Table>& tables() {
  static const std::map<char, Table> all = {
      {'M', {mutual_feel, 10}}, {'T', {tragic_love, 10}},
      {'P', {problem_love, 10}}, {'E', {enemy, 10}},
      {'C', {cause, 10}},        {'R', {whatcha_do, 5}},
      {'S', {resources, 10}},    {'G', {gonna_do, 5}}};
  return all;
}

// The current text of a legend's key: a table entry, or for "A" the
// accident's detail line of the first sub-roll of each band.
std::string current_text(const std::string& key) {
  const int n = std::stoi(key.substr(1));
  if (key[0] == 'A') {
    const int first_of_band[] = {1, 5, 7, 9};
    return n < 4 ? accident_line(first_of_band[n]) : "";
  }
  const auto table = tables().find(key[0]);
  if (table == tables().end() || n >= table->second.size) return "";
  return table->second.entries[n];
}

// The columns a grid's heading names: "T0-T9" gives ten keyed columns,
// "role0-role44" 45, "S0,S3" two, an age band ("16-27") or any other word one.
std::vector<std::string> columns(const std::string& group) {
  const size_t comma = group.find(',');
  if (comma != std::string::npos) {
    std::vector<std::string> keys = columns(group.substr(0, comma));
    for (const std::string& key : columns(group.substr(comma + 1)))
      keys.push_back(key);
    return keys;
  }
  const size_t dash = group.find('-');
  size_t digit = 0;
  while (digit < group.size() &&
         !std::isdigit(static_cast<unsigned char>(group[digit])))
    ++digit;
  if (dash == std::string::npos || digit == 0) return {group};
  const std::string prefix = group.substr(0, digit);
  if (group.compare(dash + 1, prefix.size(), prefix) != 0) return {group};
  std::vector<std::string> keys;
  const int last = std::stoi(group.substr(dash + 1 + prefix.size()));
  for (int i = std::stoi(group.substr(digit)); i <= last; ++i)
    keys.push_back(prefix + std::to_string(i));
  return keys;
}

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> all;
  for (std::string word; in >> word;) all.push_back(word);
  return all;
}

}  // namespace

TEST(TableGrids, TheLegendsHoldTheTablesCurrentTexts) {
  const std::map<std::string, Legend> all = legends(doc_lines());
  ASSERT_FALSE(all.empty()) << TABLE_GRIDS_FILE;
  for (const auto& [key, legend] : all)
    EXPECT_EQ(legend.text, current_text(key)) << key;
  for (const auto& [letter, table] : tables())
    for (int i = 0; i < table.size; ++i) {
      bool listed = false;
      for (const auto& [key, legend] : all)
        listed = listed || (key[0] == letter && legend.text == table.entries[i]);
      EXPECT_TRUE(listed) << letter << i << " has no legend: " << table.entries[i];
    }
}

TEST(TableGrids, EveryCellIsReadAndOnlyFixedPairsStandAsTheyAre) {
  const std::vector<std::string> lines = doc_lines();
  const std::map<std::string, Legend> all = legends(lines);
  int grids = 0;
  for (size_t at = 0; at < lines.size(); ++at) {
    const std::vector<std::string> heading = words(lines[at]);
    if (heading.size() < 3 || heading[0] != "grid") continue;
    ++grids;
    const std::string name = heading[1];
    std::vector<std::vector<std::string>> groups;
    for (size_t g = 2; g < heading.size(); ++g) groups.push_back(columns(heading[g]));
    std::map<std::string, bool> rows;
    for (size_t r = at + 1; r < lines.size() && !words(lines[r]).empty(); ++r) {
      const std::vector<std::string> row = words(lines[r]);
      const std::string key = row[0];
      rows[key] = true;
      ASSERT_EQ(row.size(), groups.size() + 1) << name << " " << key;
      for (size_t g = 0; g < groups.size(); ++g) {
        const std::string& cells = row[g + 1];
        ASSERT_EQ(cells.size(), groups[g].size()) << name << " " << key;
        for (size_t c = 0; c < cells.size(); ++c) {
          const std::string& column = groups[g][c];
          const bool both_fixed = all.count(key) && all.at(key).fixed &&
                                  all.count(column) && all.at(column).fixed;
          EXPECT_TRUE(cells[c] == '+' || (cells[c] == 'F' && both_fixed))
              << name << " " << key << " beside " << column << ": '" << cells[c]
              << "'";
        }
      }
    }
    ASSERT_FALSE(rows.empty()) << name;
    const char letter = rows.begin()->first[0];
    for (const auto& [key, legend] : all) {
      EXPECT_TRUE(key[0] != letter || rows.count(key))
          << name << " has no row " << key;
    }
  }
  EXPECT_GT(grids, 0) << TABLE_GRIDS_FILE;
}
