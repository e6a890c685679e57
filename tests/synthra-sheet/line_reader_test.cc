// The line reader reads the stream in chunks: lines that straddle a chunk,
// the longest line a sheet may hold and one byte more, and the input's end.
#include "line_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Read {
  std::vector<std::string> lines;
  std::string error;
};

// Every line the reader gives for `input`, and its error.
Read read_all(const std::string& input) {
  std::string bytes = input;
  std::FILE* stream = bytes.empty()
                          ? std::fopen("/dev/null", "r")
                          : fmemopen(bytes.data(), bytes.size(), "r");
  Read read;
  {
    sheet::LineReader in(stream, "in");
    while (const std::string* line = in.peek()) {
      read.lines.push_back(*line);
      EXPECT_EQ(in.number(), static_cast<long>(read.lines.size()));
      in.take();
    }
    read.error = in.error();
  }
  std::fclose(stream);
  return read;
}

}  // namespace

TEST(LineReader, LinesOfEveryLengthComeBackWholeAcrossChunks) {
  std::vector<std::string> lines;
  std::string input;
  for (std::size_t n = 0; input.size() < 200000; n = (n * 7 + 13) % 4097) {
    lines.emplace_back(n, static_cast<char>('a' + n % 26));
    input += lines.back() + "\n";
  }
  lines.emplace_back(sheet::kMaxLineBytes, 'x');
  input += lines.back() + "\n";
  const Read read = read_all(input);
  EXPECT_EQ(read.error, "");
  EXPECT_TRUE(read.lines == lines) << read.lines.size() << " lines read";
}

TEST(LineReader, ALineOverTheLongestIsRefusedWhereverItStands) {
  // The long line starts at `offset`, after lines of at most 4,000 bytes,
  // so that it starts or ends at a chunk's edge or straddles one.
  for (std::size_t offset : {0, 1, 12288, 16383, 16384, 16385, 20000}) {
    SCOPED_TRACE(offset);
    std::vector<std::string> lines;
    std::string input;
    while (input.size() < offset) {
      const std::size_t left = offset - input.size() - 1;
      lines.emplace_back(left < 4000 ? left : 4000, 'a');
      input += lines.back() + "\n";
    }
    input += std::string(sheet::kMaxLineBytes + 1, 'x') + "\n";
    const Read read = read_all(input);
    EXPECT_TRUE(read.lines == lines) << read.lines.size() << " lines read";
    EXPECT_EQ(read.error, "in:" + std::to_string(lines.size() + 1) +
                              ": a line longer than 4096 bytes: not a "
                              "character sheet");
  }
}

TEST(LineReader, TheInputMustEndWithALineFeed) {
  EXPECT_EQ(read_all("").lines.size(), 0u);
  EXPECT_EQ(read_all("").error, "");
  const Read cut = read_all("one\ntwo");
  EXPECT_EQ(cut.lines, std::vector<std::string>{"one"});
  EXPECT_EQ(cut.error,
            "in:2: the last line has no line feed: the sheet is cut short");
}
