// The printed sheet of synthra-sheet --html: the numbers its play areas
// work out from the statistics, and fateline's front left to fill in.
#include "html_sheet.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using sheet::Character;

std::string sheet_of(const Character& c) {
  std::string out;
  sheet::write_html_sheet(c, 1, "Vex", out);
  return out;
}

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}

// The wound table: Serious takes 2 from REF; Critical halves REF, INT and
// CL, Mortal takes them to a third, both rounded up. Initiative is REF and
// Combat Sense.
TEST(PrintedSheet, TheWoundLevelsAndInitiativeWorkOutFromTheStatistics) {
  struct Case {
    int ref, intelligence, cool, sense;
    const char *serious, *critical, *mortal, *initiative;
  } const cases[] = {
      {11, 4, 5, 0, "<b>REF 9</b>", "<b>REF 6, INT 2, CL 3</b>", "<b>REF 4, INT 2, CL 2</b>",
       "Initiative<strong>11</strong>"},
      {10, 9, 3, 6, "<b>REF 8</b>", "<b>REF 5, INT 5, CL 2</b>", "<b>REF 4, INT 3, CL 1</b>",
       "Initiative<strong>16</strong>"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.initiative);
    Character c;
    c.role = "Solo";
    c.stat[REF] = static_cast<int16_t>(k.ref);
    c.stat[INT] = static_cast<int16_t>(k.intelligence);
    c.stat[CL] = static_cast<int16_t>(k.cool);
    if (k.sense > 0) c.skills = {{"SPEC", "Combat Sense", "", static_cast<int16_t>(k.sense)}};
    c.skills.push_back({"REF", "Handgun", "", 9});
    const std::string html = sheet_of(c);
    for (const char* shown : {k.serious, k.critical, k.mortal, k.initiative})
      EXPECT_EQ(count(html, shown), 1u) << shown;
  }
}

// fateline's numbers are adjustments, not statistics: its front has every
// statistic's box empty, no Initiative worked out and empty skill lines.
TEST(PrintedSheet, FatelinesFrontLeavesTheStatisticsAndSkillsToFillIn) {
  Character c;
  c.program = sheet::Program::fateline;
  c.stat[REF] = -1;
  const std::string html = sheet_of(c);
  EXPECT_EQ(count(html, "<span class=\"value\"></span>"), static_cast<std::size_t>(sheet::kStatCount));
  EXPECT_EQ(count(html, "Initiative<span class=\"fill\"></span>"), 1u);
  EXPECT_EQ(count(html, "<b>REF "), 0u) << "no wound effect worked out";
  EXPECT_NE(html.find("<h2>Skills</h2>"), std::string::npos);
  EXPECT_NE(html.find("Reflexes (REF) <strong>-1</strong>"), std::string::npos);
}

}  // namespace
