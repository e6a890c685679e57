// The automatic player finishes every run it starts, and never gives an
// answer the program refuses: a sweep over the seeds of the clock.
#include <cstdio>
#include <string>
#include <vector>

#include "crowd_fixture.h"

namespace {

using PlayerSweep = CrowdFolder;

// The number of times `part` stands in `text`.
int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos;
       at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

// Each pass of a were-wolf's quirk dialogue follows a choice that counted.
bool each_wolf_choice_counted(const std::string& dialogue) {
  int expected = 0;
  for (std::size_t at = dialogue.find("At least 2 quirks.  Total cost must be zero.\n");
       at != std::string::npos;
       at = dialogue.find("At least 2 quirks.  Total cost must be zero.\n", at + 1)) {
    int count = -1;
    std::sscanf(dialogue.c_str() + dialogue.find("Number of quirks = ", at),
                "Number of quirks = %d", &count);
    if (count != expected++) return false;
  }
  return true;
}

TEST_F(PlayerSweep, EveryFatelineSeedEndsWithItsSheet) {
  const PlayerBrief brief{};
  for (long long clock = 0; clock < 65536; ++clock) {
    play(CrowdProgram::fateline, brief, clock);
    ASSERT_EQ(std::remove("member"), 0) << "no sheet at clock " << clock;
    ASSERT_EQ(refusal_in(last_dialogue()), "") << "at clock " << clock;
  }
}

TEST_F(PlayerSweep, SynthraRunsEndWithTheirSheetAndNoRefusal) {
  struct Sweep {
    bool natures;
    long long first;
    int count;
  };
  // Seeds of their own for each: two sweeps that share no seed.
  const Sweep sweeps[] = {{false, 0, 2500}, {true, 30000, 4000}};
  for (const Sweep& sweep : sweeps) {
    PlayerBrief brief;
    brief.natures = sweep.natures;
    int natures_taken = 0;
    for (long long clock = sweep.first; clock < sweep.first + sweep.count; ++clock) {
      play(CrowdProgram::synthra, brief, clock);
      ASSERT_EQ(std::remove("member"), 0) << "no sheet at clock " << clock;
      const std::string& dialogue = last_dialogue();
      ASSERT_EQ(refusal_in(dialogue), "") << "at clock " << clock;
      ASSERT_TRUE(each_wolf_choice_counted(dialogue)) << "at clock " << clock;
      natures_taken += count_of(dialogue, "Vampire Quirks:") +
                       count_of(dialogue, "Werewolf Quirks:");
    }
    if (sweep.natures) {
      EXPECT_GT(natures_taken, 0);
    }
  }
}

}  // namespace
