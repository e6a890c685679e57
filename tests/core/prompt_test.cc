/*
 * Feeds text to standard input and checks what the prompt functions return, what they print and
 * when they end the program. The functions share one input stream, and an answer may leave the
 * rest of its line unread; the next prompt has to drop that rest before it reads. Running out of
 * input ends the program with status 1 in checkchar and checknum, while read_line reports it to
 * its caller.
 */
#include "prompt.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "stdin_fixture.h"

namespace {

// The retry text is compared in full, so a change to its wording or spacing in the prompt must be
// made here as well.
const std::string kCharRetry = "Invalid input -- not one of yn  Retry: ";

std::string num_retry(int min, int max) {
  return "Number out of range.  Min = " + std::to_string(min) +
         ", Max = " + std::to_string(max) + ".  Retry: ";
}

}  // namespace

using CheckcharTest = StdinTest;
using ChecknumTest = StdinTest;
using ReadLineTest = StdinTest;

TEST_F(CheckcharTest, AcceptsOnlyTheMaskAndPrintsOneRetryPerRefusal) {
  struct Case {
    std::string input;
    char answer;
    int retries;
  } cases[] = {
      {"y\n", 'y', 0},
      {"\n\n   \n\t n\n", 'n', 0},        // blank lines are skipped silently
      {"Y\ny\n", 'y', 1},                // case matters
      {std::string("\0\nn\n", 4), 'n', 1},  // NUL is not in the mask
      {"x y\nn\n", 'n', 1},              // only the first answer on a line
      {"\xa0y\nn\n", 'n', 1},            // 0xA0 is not white space
      {"q\nr\ns\ny", 'y', 3},            // last line without a line feed
  };
  for (const Case& c : cases) {
    feed(c.input);
    capture();
    EXPECT_EQ(checkchar("yn"), c.answer) << c.input;
    std::string expected;
    // One text per refusal is expected and nothing for skipped blank lines, so the comparison also
    // counts the retries.
    for (int i = 0; i < c.retries; ++i) expected += kCharRetry;
    EXPECT_EQ(printed(), expected) << c.input;
  }
}

TEST_F(CheckcharTest, TheRestOfTheAnswerLineIsDiscardedByTheNextPrompt) {
  feed("yes\nn\n");
  EXPECT_EQ(checkchar("yn"), 'y');
  capture();
  EXPECT_EQ(checkchar("yn"), 'n');  // "es" never becomes an answer
  EXPECT_EQ(printed(), "");
}

TEST_F(CheckcharTest, EndOfInputEndsTheRunWithStatusOne) {
  feed("Y\n");
  // The call would end the test program, so EXPECT_EXIT runs it in a child process. Here the
  // capital Y is refused first, and the input ends at the retry.
  EXPECT_EXIT(checkchar("yn"), ::testing::ExitedWithCode(1),
              "standard input ended");
  feed("");
  EXPECT_EXIT(checkchar("yn"), ::testing::ExitedWithCode(1),
              "standard input ended");
}

TEST_F(ChecknumTest, ReadsANumberInRangeAndRetriesOtherwise) {
  struct Case {
    std::string input;
    int min, max, value, retries;
  } cases[] = {
      {"7\n", 0, 10, 7, 0},
      {"  7\n", 0, 10, 7, 0},
      {"\n\n 7\n", 0, 10, 7, 0},
      {"+5\n", 0, 10, 5, 0},
      {"08\n", 0, 10, 8, 0},
      {"12abc\n", 0, 20, 12, 0},
      {"-1\n3\n", 0, 10, 3, 1},
      {"-1\n", -1, 10, -1, 0},
      {"abc\n4\n", 0, 10, 4, 1},
      {"- 5\n6\n", 0, 10, 6, 1},         // a sign without digits is no number
      {"-\n6\n", 0, 10, 6, 1},
      {"11\n0\n", 0, 10, 0, 1},
      {"99999999999999999999\n4\n", 0, 10, 4, 1},
      {"4294967303\n4\n", 0, 10, 4, 1},  // would wrap to 7 in 32 bits
      {"2147483648\n1\n", INT_MIN, INT_MAX, 1, 1},
      {"-2147483649\n1\n", INT_MIN, INT_MAX, 1, 1},
      {"2147483647\n", INT_MIN, INT_MAX, INT_MAX, 0},
      {"-2147483648\n", INT_MIN, INT_MAX, INT_MIN, 0},
  };
  // Digits count up to the first other character, so "12abc" is 12. A number too large for an int
  // is refused even when the range is the full one: 2147483648 is one above INT_MAX.
  for (const Case& c : cases) {
    feed(c.input);
    capture();
    EXPECT_EQ(checknum(c.min, c.max), c.value) << c.input;
    std::string expected;
    for (int i = 0; i < c.retries; ++i) expected += num_retry(c.min, c.max);
    EXPECT_EQ(printed(), expected) << c.input;
  }
}

TEST_F(ChecknumTest, OnlyTheFirstNumberOnALineCounts) {
  feed("7 8\n5\n");
  EXPECT_EQ(checknum(0, 10), 7);
  EXPECT_EQ(checknum(0, 10), 5);
}

TEST_F(ChecknumTest, EndOfInputAfterARetryEndsTheRunWithStatusOne) {
  // 42 is read although it has no line feed, but it is above 10, and the retry then finds no more
  // input.
  feed("42");
  EXPECT_EXIT(checknum(0, 10), ::testing::ExitedWithCode(1),
              "standard input ended");
}

TEST(Stripspc, RemovesTheSixWhiteSpaceCharactersAndNothingElse) {
  struct Case {
    const char* text;
    const char* stripped;
  } cases[] = {
      {"my file\n", "myfile"},
      {" a\tb\rc\vd\fe\n", "abcde"},
      {" \t\r\n\v\f", ""},
      {"", ""},
      {"caf\xc3\xa9 \xa0x", "caf\xc3\xa9\xa0x"},
  };
  for (const Case& c : cases) {
    char buffer[64];
    std::strcpy(buffer, c.text);
    // The text is stripped in place and the same pointer comes back, which is why each case is
    // first copied from its literal into a writable buffer.
    EXPECT_EQ(stripspc(buffer), buffer);
    EXPECT_STREQ(buffer, c.stripped);
  }
}

TEST_F(ReadLineTest, ReadsTheWholeLineAndTellsWhenInputHadEnded) {
  // At 300 characters the name is longer than a common fixed buffer of 256, so a cut would show.
  const std::string long_name(300, 'n');
  feed(long_name + "\nlast");
  std::string line;
  EXPECT_TRUE(read_line(line));
  EXPECT_EQ(line, long_name);
  EXPECT_TRUE(read_line(line));
  // A last line without a line feed still counts as a line; only the call after it returns false,
  // and it empties the string.
  EXPECT_EQ(line, "last");
  EXPECT_FALSE(read_line(line));
  EXPECT_EQ(line, "");
}

TEST_F(ReadLineTest, DiscardsTheRestOfTheLastAnswerFirst) {
  // checkchar takes just the y. Without the discard, read_line would return " and more" as the
  // name.
  feed("y and more\nname\n");
  EXPECT_EQ(checkchar("yn"), 'y');
  std::string line;
  EXPECT_TRUE(read_line(line));
  EXPECT_EQ(line, "name");
}
