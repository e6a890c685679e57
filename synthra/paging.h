// The paged menus of roles, skills and quirks: fifteen entries a page, and
// f and b to turn a page forward or back.
#pragma once

inline constexpr int kPageLines = 15;

// The start of the last page of a menu whose last entry is `last_entry`:
// the page that ends with that entry.
constexpr int final_page(int last_entry) { return last_entry - kPageLines + 1; }

// The page start that answer f (forward) or b (back) turns to from `start`,
// held within `first` to `last`, so paging past either end shows the end
// page again.
int turn_page(int start, char answer, int first, int last);
