// Checks a written sheet: synthra-sheet's reader reads it (and so checks
// every line's form), then the character it gives is held to what the dice
// and tables may put on a sheet, and the effects the years must have had on
// the money and the statistics are summed up from the lines found.
#pragma once

#include <string>
#include <vector>

#include "synthra-sheet/character.h"

// A skill of synthra's sheet: its entry in the skill table of the names the
// sheet uses (-1 when it is in none), and its level.
struct SkillFact {
  int entry = -1;
  int level = 0;

  bool operator==(const SkillFact&) const = default;
};

struct SheetFacts {
  sheet::Character character;  // as the reader gave it
  int age = 0;                 // 16 and the years found
  // What the history's events must have done, from the lines found.
  int ref_lost = 0, cl_lost = 0, att_lost = 0;
  int eb_min_change = 0, eb_max_change = 0;
  std::vector<SkillFact> skills;  // synthra's sheet only, in sheet order
};

// Checks a whole fateline sheet; the problems found, none when it is right.
std::vector<std::string> check_fateline_sheet(const std::string& sheet,
                                              SheetFacts& facts);

// Checks a whole synthra sheet; the problems found, none when it is right.
std::vector<std::string> check_synthra_sheet(const std::string& sheet,
                                             SheetFacts& facts);
