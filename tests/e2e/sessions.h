// Whole synthra sessions of the supernatural kinds at a given clock. The
// pickup points a nature gives depend on its dice, so each session first
// runs up to the pickup menu to read them, then spends them all.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "character.h"
#include "e2e/runner.h"
#include "e2e/script.h"
#include "text.h"

namespace sessions {

// The frozen clock of a session that names none.
inline constexpr long long kClock = 1000000000;

// synthra run on `answers` under the clock frozen at `clock`.
inline Outcome run_synthra(const std::string& answers, long long clock = kClock,
                           std::vector<std::string> args = {}) {
  return run(Invocation{SYNTHRA_BIN, std::move(args), answers, clock});
}

// The ordinary skills a Solo does not hold, for spending pickup points.
inline std::vector<int> free_skills() {
  std::vector<int> skills;
  for (int skill = 0; skill <= 108; ++skill) {
    bool held = false;
    for (int s : kSolo) held = held || s == skill;
    if (!held) skills.push_back(skill);
  }
  return skills;
}

// The pickup points a run offers first, read from its transcript: the run
// of `answers` stops at the pickup menu.
inline int pickup_points(const std::string& answers, long long clock) {
  return number_after(run_synthra(answers, clock).out,
                      "Choose a pickup skill.  You have ");
}

// The typical Solo's answers up to the nature questions.
inline std::string solo() {
  return script::entered_stats(kTypicalStats) + script::role(4) +
         script::even_points();
}

// A vampire with PSY 5 entered, every pickup point spent, and three quirks
// that balance (+1 INT, "A silver blade will kill", "Cannot enter
// churches"); `tail` ends the session. Empty when the run never reaches
// the pickup menu.
inline std::string vampire(long long clock,
                           const std::string& tail = script::finish(16)) {
  const std::string natures = solo() + "y\n" + "e\n5\ny\n";
  const int points = pickup_points(natures, clock);
  if (points <= 0) return "";
  return natures + script::pickups(points, free_skills()) +
         "c\n0\n0\nc\n9\nc\n12\ny\n" + tail;
}

// A full were-wolf with PSY 4 entered, every pickup point spent, and Fear
// of Fire, INT twice and a career skill down: four quirks at 0, then its
// two notes.
inline std::string full_were_wolf(long long clock,
                                  const std::string& tail = script::finish(16)) {
  const std::string natures = solo() + "n\ny\nw\n" + "e\n4\ny\n";
  const int points = pickup_points(natures, clock);
  if (points <= 0) return "";
  return natures + script::pickups(points, free_skills()) +
         "7\n0\n0\n0\n0\n2\n10\n3\n1\ny\n" + tail;
}

}  // namespace sessions
