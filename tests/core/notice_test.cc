/*
 * Captures what print_banner writes and checks its layout, leaving the wording of the notice open.
 */
#include "notice.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The lines of `text`, each without its line feed; a last piece without
// one is kept too.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  for (size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    lines.push_back(text.substr(at, end - at));
  }
  if (at < text.size()) lines.push_back(text.substr(at));
  return lines;
}

}  // namespace

TEST(BannerTest, TheTitleThenThreeNoticeLinesThenAnEmptyLine) {
  // Text still buffered from earlier output would otherwise end up in the capture.
  std::fflush(stdout);
  ::testing::internal::CaptureStdout();
  print_banner("Title 1.0 -- a test of the banner.\n");
  std::fflush(stdout);
  const std::string out = ::testing::internal::GetCapturedStdout();
  ASSERT_EQ(out.back(), '\n');
  const std::vector<std::string> lines = split_lines(out);
  // The text ends in two line feeds, so the last of the five pieces is the empty line.
  ASSERT_EQ(lines.size(), 5u) << out;
  EXPECT_EQ(lines[0], "Title 1.0 -- a test of the banner.");
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(lines[i].empty()) << i;
  EXPECT_EQ(lines[4], "");
}
