// Answer scripts for synthra sessions: the stretches of the dialogue that
// most sessions share, as the text a player would type.
#pragma once

#include <string>
#include <vector>

#include "character.h"
#include "text.h"

namespace script {

// Nine statistics typed with the enter-stats method, accepted, and the
// rearrange question answered n.
inline std::string entered_stats(const std::vector<int>& stats) {
  return "e\ns\n" + answers(stats) + "y\nn\n";
}

// Role `role` chosen from the first page (for roles without a completion).
inline std::string role(int number) {
  return "c\n" + std::to_string(number) + "\n";
}

// Short names, the 40 skill points as ten 4s, accepted.
inline std::string even_points() {
  return "s\n" + answers(std::vector<int>(10, 4)) + "y\n";
}

// n to the vampire, were-wolf and psychic questions.
inline std::string no_natures() { return "n\nn\nn\n"; }

// Pickup purchases spending `points` on the skills `numbers`, in order,
// up to 10 points each (the skills must not be held already).
inline std::string pickups(int points, const std::vector<int>& numbers) {
  std::string answers;
  for (size_t i = 0; points > 0 && i < numbers.size(); ++i) {
    const int level = points < 10 ? points : 10;
    answers += "c\n" + std::to_string(numbers[i]) + "\n" +
               std::to_string(level) + "\n";
    points -= level;
  }
  return answers;
}

// The age, the file name line and the skill-name answer.
inline std::string finish(int age, const std::string& name = "",
                          char names = 's') {
  return std::to_string(age) + "\n" + name + "\n" + names + "\n";
}

// The typical session: statistics 5 to 8, role 4 (Solo) with ten 4s, no
// natures, its INT + REF pickup points spent, age 20, the default file.
inline std::string typical() {
  return entered_stats(kTypicalStats) + role(4) + even_points() +
         no_natures() + pickups(6 + 7, {19, 21}) + finish(20);
}

// The typical session's answers up to the file name, which comes next.
inline std::string typical_up_to_the_name() {
  const std::string all = typical();
  return all.substr(0, all.size() - std::string("\n\ns\n").size() + 1);
}

}  // namespace script
