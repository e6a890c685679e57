// End of input after every single line of a complete session: each cut
// ends promptly, prints the dialogue up to the cut, and leaves no sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/runner.h"
#include "e2e/script.h"
#include "e2e/sessions.h"

namespace {

// The first `count` lines of `text`.
std::string first_lines(const std::string& text, size_t count) {
  size_t at = 0;
  for (size_t i = 0; i < count; ++i) at = text.find('\n', at) + 1;
  return text.substr(0, at);
}

struct Session {
  const char* name;
  std::string binary;
  std::vector<std::string> args;
  std::string answers;
  const char* sheet;
};

// Cuts the session after each of its lines. A cut that leaves the sheet
// still to be written ends with status 1, one line on standard error and no
// file; in every cut, what was printed is the start of the whole run's
// dialogue.
void cut_everywhere(const Session& s) {
  const Outcome whole = run(Invocation(s.binary, s.args, s.answers));
  ASSERT_EQ(whole.status, 0) << s.name;
  ASSERT_EQ(whole.files(), std::vector<std::string>{s.sheet}) << s.name;
  const size_t lines = lines_of(s.answers).size();
  for (size_t k = 0; k < lines; ++k) {
    const Outcome cut = run(Invocation(s.binary, s.args, first_lines(s.answers, k)));
    SCOPED_TRACE(std::string(s.name) + " cut after line " + std::to_string(k));
    EXPECT_FALSE(cut.timed_out);
    EXPECT_EQ(cut.status, 1);
    EXPECT_EQ(lines_of(cut.err).size(), 1u);
    EXPECT_TRUE(cut.files().empty());
    EXPECT_EQ(whole.out.compare(0, cut.out.size(), cut.out), 0);
  }
}

}  // namespace

TEST(EndOfInput, CutAfterAnyLineOfATypicalSynthraSession) {
  cut_everywhere({"typical", SYNTHRA_BIN, {}, script::typical(), "charfile"});
}

TEST(EndOfInput, CutAfterAnyLineOfAVampireSession) {
  using namespace script;
  const std::string answers = entered_stats(kTypicalStats) + role(4) +
                              even_points() + "y\ne\n7\ny\n";
  // The pickup points are INT + REF, 6 + 7, and what the vampire's class
  // adds: under this clock the dice make a vampire of the youngest class,
  // of one year, which adds 6 points a year.
  // They are spent on skills outside the Solo's package, then the quirks
  // are balanced (+2 -2 +2 -2).
  const int points = 6 + 7 + 6;
  const Outcome probe = run(Invocation(SYNTHRA_BIN, {}, answers));
  ASSERT_NE(probe.out.find("Choose a pickup skill.  You have 19 point(s) left."),
            std::string::npos)
      << probe.out;
  const std::string purchases = pickups(points, sessions::free_skills());
  cut_everywhere({"vampire", SYNTHRA_BIN, {},
                  answers + purchases + "c\n18\nc\n9\nc\n18\nc\n9\ny\n" +
                      finish(18, "vamp sheet", 'l'),
                  "vampsheet"});
}

TEST(EndOfInput, FatelineCutBeforeTheNameWritesTheDefaultSheet) {
  // fateline's only answer is the file name: no input at all is an empty
  // name, so the default sheet is written.
  const Outcome r = run(Invocation(FATELINE_BIN, {"20"}, ""));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.files(), std::vector<std::string>{"lifefile"});
}
