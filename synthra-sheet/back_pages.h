// The printed sheet divided into pages ahead of the browser, so that each
// page can say its own number and the history reads in age order: down the
// left column of a page, down its right, then on to the next page. Heights
// are estimated from the texts' lengths, in millimetres of the shorter
// paper (US Letter), with room to spare; the columns are as wide on A4.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "character.h"

namespace sheet {

// One page's part of the history: the years [begin, split) stand in its
// left column and [split, end) in its right.
struct HistoryPage {
  std::size_t begin = 0, split = 0, end = 0;
};

// The skills the front has room for, the first of the character's; the
// rest go on the back.
std::size_t front_skill_count(const Character& character);

// Up to this many skills stand in one column, more in two, the first
// half on the left.
inline constexpr std::size_t kOneColumnSkills = 8;

// Where the pages of skills alone end, the skills from `begin` (the first
// the front had no room for) being more than one page holds above the
// look: each page holds the skills from the previous end to its own, and
// the skills from the last end stand above the look. None for a character
// whose skills fit.
std::vector<std::size_t> skill_pages(const Character& character, std::size_t begin);

// The history's pages, the first of them the page the back begins on
// below the look, family and natures; at least one page, even for no
// years. `skills_on_back` is the number of skills that stand above the look.
std::vector<HistoryPage> history_pages(const Character& character,
                                       std::size_t skills_on_back);

}  // namespace sheet
