// The paged menus of roles, skills and quirks: fifteen entries a page, f and
// b to turn a page forward or back, c to choose an entry by its number, and
// in a skill menu l and s to list the long or the short names.
#pragma once

#include <functional>

inline constexpr int kPageLines = 15;

// The start of the last page of a menu whose last entry is `last_entry`:
// the page that ends with that entry.
constexpr int final_page(int last_entry) { return last_entry - kPageLines + 1; }

// The page start that answer f (forward) or b (back) turns to from `start`,
// held within `first` to `last`, so paging past either end shows the end
// page again.
int turn_page(int start, char answer, int first, int last);

// The question of a menu without the long and short names.
inline constexpr char kPageQuestion[] = "Choose, Forward, Backward (c/f/b) ";

// One paged menu: the entries `first` to `last` of a table, which are both
// what its pages list and what its number accepts.
struct PagedMenu {
  int first;
  int last;
  const char* const* names;       // the texts listed
  const char* const* long_names;  // a skill menu's long texts, switched to
                                  // by l and back by s; null elsewhere
  const char* entry_line;         // one listed entry, from index and text
  const char* question;           // asks for c, f, b (and l, s)
  const char* number_question;    // asks for the number once c is typed
};

// Where a menu stands between two choices: the page on screen and whether
// the long names are listed. Both carry over to the next choice.
struct MenuPlace {
  int start;
  bool long_names = false;
};

// The place a menu opens at: its first page, with the short names.
constexpr MenuPlace opening_place(const PagedMenu& menu) {
  return MenuPlace{menu.first};
}

// Shows `menu` page by page from `place`, each page followed by the lines
// `under_list` prints and by the question, until c is typed; returns the
// entry number then read, any of the menu's entries whatever page is shown.
int choose_from_pages(const PagedMenu& menu, MenuPlace& place,
                      const std::function<void()>& under_list);
