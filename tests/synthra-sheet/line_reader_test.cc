// The line reader reads the stream in chunks: lines that straddle a chunk,
// the longest line a sheet may hold and one byte more, and the input's end.
// It takes a file as an editor may save it (CRLF line ends, white space
// gone or grown at the lines' ends, no last line feed) and looks ahead over
// blank lines without losing a line or its number; it tells a last line
// that the input ends inside.
#include "line_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Read {
  std::vector<std::string> lines;
  std::string error;
  // For each line, whether only blank lines were left from it on: y or n.
  std::string blank_end;
  // For each line, whether the input ended inside it: y or n.
  std::string unended;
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
    while (in.peek() != nullptr) {
      read.blank_end += in.only_blank_left() ? 'y' : 'n';
      read.unended += in.unended() ? 'y' : 'n';
      read.lines.push_back(*in.peek());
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

TEST(LineReader, HandsOutLinesWithoutTheirLineEndsAndTrailingWhiteSpace) {
  using Lines = std::vector<std::string>;
  const struct {
    const char* what;
    std::string input;
    Lines lines;
    std::string blank_end;
    std::string error;
    std::string unended = "";
  } cases[] = {
      {"nothing", "", {}, "", ""},
      {"no line feed after the last line", "one\ntwo", {"one", "two"}, "nn",
       "", "ny"},
      {"spaces ending the input", "one\ntwo \t", {"one", "two"}, "nn", "", "ny"},
      {"spaces and tabs at the end", "a  \t \nb\t\n \t\n", {"a", "b", ""},
       "nny", "", "nnn"},
      {"CRLF, and a CR ending the last line", "a \r\nb\r\n\r\nc\r",
       {"a", "b", "", "c"}, "nnnn", "", "nnnn"},
      {"leading white space kept", "  a\n\tb\n", {"  a", "\tb"}, "nn", "", "nn"},
      {"blank lines at the end", "a\n\n \n\t\r\n", {"a", "", "", ""}, "nyyy",
       "", "nnnn"},
      {"blank lines, then a line", "\n\na\n\n", {"", "", "a", ""}, "nnny", "", "nnnn"},
      {"blank lines, then a line without its line feed", "\n\na", {"", "", "a"}, "nnn", "",
       "nny"},
      {"a CR inside a line", "a\rb\n", {}, "",
       "in:1: a control character: not a character sheet"},
      {"a CR before white space", "a\r \n", {}, "",
       "in:1: a control character: not a character sheet"},
      {"two CRs before the line feed", "a\n\r\r\n", {"a"}, "n",
       "in:2: a control character: not a character sheet", "n"},
      {"a fault after blank lines, found when looking ahead",
       std::string("a\n\n\nb\0\n", 7), {"a", "", ""}, "nnn",
       "in:4: a NUL byte: binary data, not a character sheet", "nnn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Read read = read_all(c.input);
    EXPECT_EQ(read.lines, c.lines);
    EXPECT_EQ(read.blank_end, c.blank_end);
    EXPECT_EQ(read.error, c.error);
    EXPECT_EQ(read.unended, c.unended);
  }
}
