/*
 * Runs a menu as a loop of list, question and answer, keeping the page and name style in the
 * caller's place. Only c leaves the loop.
 */
#include "paging.h"

#include <cstdio>

#include "prompt.h"

// Pages need not start at multiples of 15: with last 96, f from 90 gives 105, held to 96, and b
// then gives 81.
int turn_page(int start, char answer, int first, int last) {
  start += answer == 'f' ? kPageLines : -kPageLines;
  if (start > last) start = last;
  if (start < first) start = first;
  return start;
}

int choose_from_pages(const PagedMenu& menu, MenuPlace& place,
                      const std::function<void()>& under_list) {
  // A menu with no long names leaves out l and s, as switching would index a null table.
  const char* const answers = menu.long_names != nullptr ? "fbcls" : "fbc";
  for (;;) {
    const char* const* names = place.long_names ? menu.long_names : menu.names;
    for (int i = place.start; i < place.start + kPageLines; ++i) {
      std::printf(menu.entry_line, i, names[i]);
    }
    under_list();
    std::fputs(menu.question, stdout);
    const char answer = checkchar(answers);
    switch (answer) {
      case 'c':
        std::fputs(menu.number_question, stdout);
        return checknum(menu.first, menu.last);
      case 'l':
        place.long_names = true;
        break;
      case 's':
        place.long_names = false;
        break;
      default:
        place.start =
            turn_page(place.start, answer, menu.first, final_page(menu.last));
    }
  }
}
