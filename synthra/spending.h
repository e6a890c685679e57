// Spending an exact number of points over a row of entries, each bought at
// a value within a range: the purchase of the primary statistics and the
// distribution of the skill points share this dialogue.
#pragma once

#include <functional>
#include <vector>

// One row of entries to buy, and what a pass that has to start over says.
struct Spending {
  int entries;                   // how many are bought, in order
  int lowest;                    // the range of the value of each
  int highest;
  const char* short_of_points;   // the points left cannot cover the rest
  const char* points_left_over;  // a format of the points the last one left
};

// Reads a value for each entry, asking for it with `ask`(entry, points
// left), until one pass spends exactly `budget`: a pass that can no longer
// come out exact starts over from the first entry after its message.
// Returns the values of that pass.
std::vector<int> spend_exactly(const Spending& row, int budget,
                               const std::function<void(int, int)>& ask);
