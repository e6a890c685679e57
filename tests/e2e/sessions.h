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
    if (!in_solo_package(skill)) skills.push_back(skill);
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

// The answers up to the pickup menu of a vampire with PSY 5 entered.
inline std::string vampire_natures() { return solo() + "y\n" + "e\n5\ny\n"; }

// Its three quirks that balance: +1 INT, "A silver blade will kill",
// "Cannot enter churches".
inline constexpr const char* kVampireQuirks = "c\n0\n0\nc\n9\nc\n12\ny\n";

// The answers up to the pickup menu of a full were-wolf with PSY 4 entered.
inline std::string full_were_wolf_natures() {
  return solo() + "n\ny\nw\n" + "e\n4\ny\n";
}

// Its Fear of Fire, INT twice and a career skill down: four quirks at 0,
// then its two notes.
inline constexpr const char* kFullWereWolfQuirks =
    "7\n0\n0\n0\n0\n2\n10\n3\n1\ny\n";

// The session of `natures` with its `points` pickup points spent on the
// free skills, then `quirks` and `tail`.
inline std::string spending(const std::string& natures, int points,
                            const std::string& quirks, const std::string& tail) {
  return natures + script::pickups(points, free_skills()) + quirks + tail;
}

// The session of `natures` with every pickup point it gets under `clock`
// spent, then `quirks` and `tail`. Empty when the run never reaches the
// pickup menu.
inline std::string spending_all(const std::string& natures,
                                const std::string& quirks, long long clock,
                                const std::string& tail) {
  const int points = pickup_points(natures, clock);
  if (points <= 0) return "";
  return spending(natures, points, quirks, tail);
}

// A whole vampire session; `tail` ends it.
inline std::string vampire(long long clock,
                           const std::string& tail = script::finish(16)) {
  return spending_all(vampire_natures(), kVampireQuirks, clock, tail);
}

// A whole full were-wolf session; `tail` ends it.
inline std::string full_were_wolf(long long clock,
                                  const std::string& tail = script::finish(16)) {
  return spending_all(full_were_wolf_natures(), kFullWereWolfQuirks, clock,
                      tail);
}

}  // namespace sessions
