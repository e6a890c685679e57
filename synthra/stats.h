// Statistics entry: the nine primary statistics, typed, rolled or bought
// from a total of character points, then optionally swapped in pairs.
#pragma once

#include "record.h"

// Fills INT to BOD by one of four methods the user picks.
void roll_stats(synthra::CP* Punk);

// Spends `total` character points on the nine primary statistics.
void buy_stats(synthra::CP* Punk);

// Lets the user swap primary statistics in pairs.
void move_stats(synthra::CP* Punk);

// Prints statistics 0 to `count` - 1 with their numbers, as every menu
// that changes a statistic lists them.
void list_stats(const synthra::CP* Punk, int count);
