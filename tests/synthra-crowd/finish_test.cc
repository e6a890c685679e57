// The automatic player takes over a run someone began by hand, wherever
// they stopped, a refused answer of theirs included, and finishes it
// without a refusal of its own.
#include <string>
#include <vector>

#include "crowd_fixture.h"

namespace {

using FinishForMe = CrowdFolder;

// Every place in `dialogue` where the program refused an answer.
int refusals_in(std::string dialogue) {
  int found = 0;
  for (std::string mark; !(mark = refusal_in(dialogue)).empty(); ++found) {
    dialogue.erase(0, dialogue.find(mark) + mark.size());
  }
  return found;
}

TEST_F(FinishForMe, ThePlayerFinishesAfterAnyStartOfAPlayersOwn) {
  const std::vector<std::string> nine = {"6", "7", "5", "6", "5", "6", "7", "5", "8"};
  auto stats_then = [&](std::vector<std::string> after) {
    std::vector<std::string> lines = {"e", "s"};
    lines.insert(lines.end(), nine.begin(), nine.end());
    lines.insert(lines.end(), after.begin(), after.end());
    return lines;
  };
  struct Case {
    const char* name;
    std::vector<std::string> typed;
    int refused;  // the program's refusals of what was typed
  };
  const Case cases[] = {
      {"a letter refused at the first question", {"x"}, 1},
      {"a statistic out of range", {"e", "s", "11"}, 1},
      {"a rolled total, not yet accepted", {"r", "t"}, 0},
      {"a purchase started over", {"e", "t", "20", "y", "10"}, 1},
      {"in the middle of the swaps", stats_then({"y", "y", "1", "4", "y"}), 0},
      {"a Techie's refused completion", stats_then({"y", "n", "c", "29", "c", "87"}), 1},
      {"at the skill points", stats_then({"y", "n", "f", "c", "4", "l", "10", "10"}), 0},
  };
  const PlayerBrief brief;
  for (const Case& c : cases) {
    for (long long clock = 40000; clock < 40020; ++clock) {
      play(CrowdProgram::synthra, brief, clock, c.typed);
      ASSERT_EQ(std::remove("member"), 0) << c.name << ", no sheet at clock " << clock;
      ASSERT_EQ(refusals_in(last_dialogue()), c.refused) << c.name << " at clock " << clock;
    }
  }
}

}  // namespace
