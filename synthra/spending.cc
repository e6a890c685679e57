/*
 * Buys the entries in order against a running remainder, going back to the first when exact
 * spending fails.
 */
#include "spending.h"

#include <cstddef>
#include <cstdio>

#include "prompt.h"

std::vector<int> spend_exactly(const Spending& row, int budget,
                               const std::function<void(int, int)>& ask) {
  std::vector<int> bought(static_cast<size_t>(row.entries));
  int left = budget;
  int i = 0;
  while (i < row.entries) {
    ask(i, left);
    const int value = checknum(row.lowest, row.highest);
    bought[static_cast<size_t>(i)] = value;
    left -= value;
    const int still_to_come = row.entries - 1 - i;
    // With nine entries from 2 up and a budget of 20, a first value of 5 leaves 15, under the 16
    // the other eight need.
    if (left < row.lowest * still_to_come) {
      std::fputs(row.short_of_points, stdout);
      left = budget;
      i = 0;
    } else if (still_to_come == 0 && left != 0) {
      std::printf(row.points_left_over, left);
      left = budget;
      i = 0;
    } else {
      ++i;
    }
  }
  return bought;
}
