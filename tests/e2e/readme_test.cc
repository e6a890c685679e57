// The README's examples, run as a reader would run them: its answers file
// and its fateline command give exactly the sheets it shows.
#include <gtest/gtest.h>

#include <string>

#include "e2e/runner.h"
#include "temp_dir.h"

namespace {

// 2026-01-01 00:00:00 UTC, the clock the README's examples were made at.
constexpr long long kReadmeClock = 1767225600;

std::string readme() { return contents_of(README_FILE); }

// The text inside the fenced block that follows the marker comment
// "<!-- readme-test: MARKER", or "" when there is none.
std::string block_after(const std::string& text, const std::string& marker) {
  const size_t at = text.find("<!-- readme-test: " + marker);
  if (at == std::string::npos) return "";
  const size_t fence = text.find("```\n", at);
  if (fence == std::string::npos) return "";
  const size_t start = fence + 4;
  const size_t end = text.find("\n```\n", start - 1);
  if (end == std::string::npos) return "";
  return text.substr(start, end + 1 - start);
}

// The lines a here-document of `block` feeds to its command.
std::string here_document(const std::string& block) {
  const std::string opening = "<<'EOF'\n";
  const size_t at = block.find(opening);
  const size_t end = block.rfind("EOF\n");
  if (at == std::string::npos || end == std::string::npos) return "";
  return block.substr(at + opening.size(), end - at - opening.size());
}

TEST(Readme, TheSynthraAnswersFileGivesTheSheetShown) {
  const std::string text = readme();
  const std::string answers = here_document(block_after(text, "synthra answers"));
  const std::string sheet = block_after(text, "synthra sheet");
  ASSERT_FALSE(answers.empty());
  ASSERT_FALSE(sheet.empty());
  const Outcome r = run(Invocation(SYNTHRA_BIN, {}, answers, kReadmeClock));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.files(), std::vector<std::string>{"charfile"});
  EXPECT_EQ(r.file("charfile"), sheet);
}

TEST(Readme, TheFatelineExampleGivesTheSheetShown) {
  const std::string sheet = block_after(readme(), "fateline 18 sheet");
  ASSERT_FALSE(sheet.empty());
  const Outcome r =
      run(Invocation(FATELINE_BIN, {"18"}, "my life\n", kReadmeClock));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.files(), std::vector<std::string>{"mylife"});
  EXPECT_EQ(r.file("mylife"), sheet);
}

}  // namespace
