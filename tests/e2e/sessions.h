// Whole synthra sessions of the supernatural kinds, each with the frozen
// clock that makes its dice fall as its answers expect.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "dice.h"
#include "e2e/runner.h"
#include "e2e/script.h"
#include "person.h"

namespace sessions {

struct Session {
  long long clock;      // -1 when no clock gives the dice wanted
  std::string answers;  // what the player types
};

// A Solo's package: the special ability, then the nine career skills.
inline const std::vector<int> kSolo = {113, 23, 65, 56, 68, 67, 78, 55, 82, 81};

// Rolls, in the process, the dice of the steps before the vampire question:
// the starting money and the family background.
inline void roll_up_to_the_natures(unsigned seed) {
  static synthra::CP scratch;
  std::srand(seed);
  die_roll(1, 3);
  make_family(&scratch);
}

inline int face(int size) { return die_face(size, std::rand() & 0x7FFF); }

// A vampire of the youngest class with one year, PSY 5 entered, its pickup
// points on two skills, and three quirks that balance (+1 INT, "A silver
// blade will kill", "Cannot enter churches"); `tail` ends the session.
inline Session young_vampire(const std::string& tail = script::finish(16)) {
  const long long clock = find_clock([](unsigned seed) {
    roll_up_to_the_natures(seed);
    return face(10) <= 5 && face(2) == 2 && face(10) >= 5 && face(10) <= 8;
  });
  const int points = 6 + 7 + 6;  // INT + REF, and 6 for the one year
  return {clock, script::entered_stats({6, 7, 5, 6, 5, 6, 7, 5, 8}) +
                     script::role(4) + script::even_points() + "y\n" +
                     "e\n5\ny\n" + script::pickups(points, {19, 21}) +
                     "c\n0\n0\nc\n9\nc\n12\ny\n" + tail};
}

// A full were-wolf of three years with Fear of Fire, INT twice and a
// career skill down: four quirks at 0, then its two notes.
inline Session full_were_wolf(const std::string& tail = script::finish(16)) {
  const long long clock = find_clock([](unsigned seed) {
    roll_up_to_the_natures(seed);
    return face(6) == 4;
  });
  const int points = 6 + 7 + 10 - 9;
  return {clock, script::entered_stats({6, 7, 5, 6, 5, 6, 7, 5, 8}) +
                     script::role(4) + script::even_points() + "n\ny\nw\n" +
                     "e\n4\ny\n" + script::pickups(points, {19, 21}) +
                     "7\n0\n0\n0\n0\n2\n10\n3\n1\ny\n" + tail};
}

// A vampire of the oldest class at 100 years: every ordinary skill a Solo
// lacks and nine psychic skills fill the skill list (120 entries), and 25
// quirks fill the quirk list.
inline Session old_vampire(const std::string& tail = script::finish(16)) {
  const long long clock = find_clock([](unsigned seed) {
    roll_up_to_the_natures(seed);
    return face(10) == 10 && face(80) == 80;
  });
  std::string pickups;
  int bought = 0;
  for (int n = 0; n <= 110; ++n) {
    bool held = n == 109;
    for (int s : kSolo) held = held || s == n;
    if (held) continue;
    const int level = bought++ < 13 ? 10 : 1;
    pickups += "c\n" + std::to_string(n) + "\n" + std::to_string(level) + "\n";
  }
  for (int i = 0; i < 9; ++i) pickups += "c\n109\ns\n0\n1\n";
  std::string quirks;
  for (int i = 0; i < 25; ++i) quirks += "c\n4\n";
  return {clock, script::entered_stats({10, 10, 5, 6, 5, 6, 7, 5, 8}) +
                     script::role(4) + script::even_points() + "y\n" +
                     "e\n10\ny\n" + pickups + quirks + tail};
}

}  // namespace sessions
