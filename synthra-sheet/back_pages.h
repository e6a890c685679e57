// The back of a printed sheet divided into pages ahead of the browser, so
// that each page can say its own number and the history reads in age
// order: down the left column of a page, down its right, then on to the
// next page. Heights are estimated from the texts' lengths, in millimetres
// of the shorter paper (US Letter), with room to spare.
#pragma once

#include <cstddef>
#include <vector>

#include "character.h"

namespace sheet {

// One page's part of the history: the years [begin, split) stand in its
// left column and [split, end) in its right.
struct HistoryPage {
  std::size_t begin = 0, split = 0, end = 0;
};

// The history's pages, the first of them the page the back begins on
// below the look, family and natures; at least one page, even for no
// years. `skills_on_back` is the number of skills the front had no room for.
std::vector<HistoryPage> history_pages(const Character& character,
                                       std::size_t skills_on_back);

}  // namespace sheet
