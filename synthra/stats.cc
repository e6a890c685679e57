#include "stats.h"

#include <cstddef>
#include <cstdio>
#include <vector>

#include "dice.h"
#include "prompt.h"
#include "spending.h"
#include "tables.h"

namespace {

constexpr int kLowest = 2;   // the range of a primary statistic
constexpr int kHighest = 10;

// Prints a y/n question and reads the answer; true for y.
bool accepted(const char* question) {
  std::fputs(question, stdout);
  return checkchar("yn") == 'y';
}

// The player types each statistic.
void enter_each_stat(synthra::CP* Punk) {
  Punk->total = 0;
  for (int i = 0; i < kPrimaryStats; ++i) {
    std::printf("%d %s = ", i, statistic[i]);
    Punk->stat[i] = static_cast<int16_t>(checknum(kLowest, kHighest));
    Punk->total = static_cast<int16_t>(Punk->total + Punk->stat[i]);
  }
}

// Each statistic is 2d6, rolled again silently while it shows 11 or 12.
void roll_each_stat(synthra::CP* Punk) {
  Punk->total = 0;
  for (int i = 0; i < kPrimaryStats; ++i) {
    int value;
    do {
      value = die_roll(2, 6);
    } while (value > kHighest);
    Punk->stat[i] = static_cast<int16_t>(value);
    std::printf("%d %s = %2d\n", i, statistic[i], value);
    Punk->total = static_cast<int16_t>(Punk->total + value);
  }
}

// The player types the character points.
void enter_total(synthra::CP* Punk) {
  std::fputs("Please enter character points between 20 and 90 ", stdout);
  Punk->total = static_cast<int16_t>(checknum(20, 90));
  std::printf("Character points = %d\n", Punk->total);
}

// The character points are 9d10.
void roll_total(synthra::CP* Punk) {
  Punk->total = static_cast<int16_t>(die_roll(9, 10));
  std::printf("Character points = %d\n", Punk->total);
}

// Each of the nine is bought at a value a primary statistic may have.
constexpr Spending kStatPurchase{
    .entries = kPrimaryStats,
    .lowest = kLowest,
    .highest = kHighest,
    .short_of_points = "Insufficient points for remaining stats.  Restarting.\n",
    .points_left_over = "%2d remaining character points.  Restarting.\n"};

// One pass of buying: ends once all nine are bought with exactly `total`
// points, starting over whenever that has become impossible.
void buy_once(synthra::CP* Punk) {
  const std::vector<int> bought =
      spend_exactly(kStatPurchase, Punk->total, [](int i, int left) {
        std::printf("%2d character points, %2d stats left->  %s = ", left,
                    kPrimaryStats - i, statistic[i]);
      });
  for (int i = 0; i < kPrimaryStats; ++i) {
    Punk->stat[i] = static_cast<int16_t>(bought[static_cast<size_t>(i)]);
  }
}

// Prints the nine primary statistics with their numbers, then a blank line.
void list_primaries(const synthra::CP* Punk) {
  list_stats(Punk, kPrimaryStats);
  std::fputs("\n", stdout);
}

}  // namespace

void roll_stats(synthra::CP* Punk) {
  std::fputs("Roll Stats:\n", stdout);
  std::fputs("Enter or Roll stats/totals? (e/r) ", stdout);
  const bool enter = checkchar("er") == 'e';
  std::fputs("Stats or Total? (s/t) ", stdout);
  const bool each_stat = checkchar("st") == 's';
  if (each_stat) {
    do {
      if (enter) {
        enter_each_stat(Punk);
      } else {
        roll_each_stat(Punk);
      }
    } while (!accepted("Are these acceptable?  (y/n) "));
    return;
  }
  do {
    if (enter) {
      enter_total(Punk);
    } else {
      roll_total(Punk);
    }
  } while (!accepted("Is this acceptable?  (y/n) "));
  buy_stats(Punk);
}

void buy_stats(synthra::CP* Punk) {
  std::fputs("Buy Stats:\n", stdout);
  do {
    buy_once(Punk);
  } while (!accepted("Are these acceptable?  (y/n) "));
}

void move_stats(synthra::CP* Punk) {
  std::fputs("Move Stats:\n", stdout);
  const bool rearrange = accepted("Do you want to rearrange your stats? (y/n) ");
  list_primaries(Punk);
  if (!rearrange) return;
  do {
    std::fputs("Enter the two statistics' numbers you wish to switch\n",
               stdout);
    std::fputs("First statistic  => ", stdout);
    const int first = checknum(0, kPrimaryStats - 1);
    std::fputs("Second statistic => ", stdout);
    const int second = checknum(0, kPrimaryStats - 1);
    const int16_t held = Punk->stat[first];
    Punk->stat[first] = Punk->stat[second];
    Punk->stat[second] = held;
    list_primaries(Punk);
  } while (accepted("Do you want to switch any others? (y/n) "));
}

void list_stats(const synthra::CP* Punk, int count) {
  for (int i = 0; i < count; ++i) {
    std::printf("%d %-s %3d\n", i, statistic[i], Punk->stat[i]);
  }
}
