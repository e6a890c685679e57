// Checks a written sheet against the sheet's format rules: the statistics,
// the family block and every year block, line by line, and the effects the
// years must have had on the money and the statistics.
#pragma once

#include <string>
#include <vector>

struct SheetFacts {
  int age = 0;              // years found: age - 16 blocks
  int eb = 0;               // the money line's value
  int stat[17] = {};        // the statistics as printed
  // What the history's events must have done, from the lines found.
  int ref_lost = 0, cl_lost = 0, att_lost = 0;
  int eb_min_change = 0, eb_max_change = 0;
  // synthra's sheet only: its wage or unemployed line, its role's name, its
  // skill lines and its four nature blocks' lines, as found.
  std::string wage_line, role;
  std::vector<std::string> skills, natures;
};

// Checks the lines from `from` on as the 17 statistics lines, returning
// the index after them; problems are appended to `problems`.
size_t check_stats(const std::vector<std::string>& lines, size_t from,
                   SheetFacts& facts, std::vector<std::string>& problems);

// Checks the family block (heading, four texts, siblings or only child).
size_t check_family(const std::vector<std::string>& lines, size_t from,
                    std::vector<std::string>& problems);

// Checks year blocks from `from` to the end, headed 16, 17, and so on.
void check_years(const std::vector<std::string>& lines, size_t from,
                 SheetFacts& facts, std::vector<std::string>& problems);

// Checks a whole fateline sheet; the problems found, none when it is right.
std::vector<std::string> check_fateline_sheet(const std::string& sheet,
                                              SheetFacts& facts);

// Checks a whole synthra sheet; the problems found, none when it is right.
std::vector<std::string> check_synthra_sheet(const std::string& sheet,
                                             SheetFacts& facts);
