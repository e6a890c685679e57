/*
 * Checks how a pair number becomes a handle of two words, one from each table. One test walks all
 * the pairs for their form, length and distinct file names, another fixes the order of the
 * numbering, and the last tries numbers outside the range.
 */
#include "handles.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <set>
#include <string>

namespace {

// True when the text is one capitalised word of 2 to 12 ASCII letters.
bool is_word(const std::string& text) {
  // The length is tested first, so text[0] exists below.
  if (text.size() < 2 || text.size() > 12) return false;
  if (text[0] < 'A' || text[0] > 'Z') return false;
  for (std::size_t i = 1; i < text.size(); ++i)
    if (text[i] < 'a' || text[i] > 'z') return false;
  return true;
}

// The file name a handle is saved under, folded to lower case as a
// case-blind file system compares it.
std::string folded_file_name(std::string handle) {
  for (char& c : handle)
    c = c == ' ' ? '-' : static_cast<char>(std::tolower(c));
  return handle;
}

}  // namespace

TEST(HandleOfPair, EveryPairIsTwoCapitalisedWordsAndADifferentFileName) {
  std::set<std::string> file_names;
  for (int pair = 0; pair < kHandlePairs; ++pair) {
    const std::string handle = handle_of_pair(pair);
    const std::size_t space = handle.find(' ');
    ASSERT_NE(space, std::string::npos) << pair;
    EXPECT_TRUE(is_word(handle.substr(0, space))) << handle;
    EXPECT_TRUE(is_word(handle.substr(space + 1))) << handle;
    EXPECT_LE(handle.size(), std::size_t{kHandleMaxLength}) << handle;
    // insert reports false for a name already in the set, so two handles sharing a file fail here.
    EXPECT_TRUE(file_names.insert(folded_file_name(handle)).second) << handle;
  }
  EXPECT_GE(file_names.size(), 2000u);
}

TEST(HandleOfPair, NumbersRunThroughEverySecondWordBeforeTheNextFirstWord) {
  struct Case {
    int pair, first, second;
  };
  // The number is first * kHandleSeconds + second, so kHandleSeconds + 2 is first word 1, second
  // word 2.
  const Case cases[] = {
      {0, 0, 0},
      {1, 0, 1},
      {kHandleSeconds - 1, 0, kHandleSeconds - 1},
      {kHandleSeconds, 1, 0},
      {kHandleSeconds + 2, 1, 2},
      {kHandlePairs - 1, kHandleFirsts - 1, kHandleSeconds - 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(handle_of_pair(c.pair), std::string(handle_first[c.first]) +
                                          " " + handle_second[c.second])
        << c.pair;
}

TEST(HandleOfPair, NumbersOutsideTheTablesGiveNoHandle) {
  // The nearest numbers on both sides, then the extremes of int.
  for (int pair : {-1, kHandlePairs, kHandlePairs + 1, INT_MIN, INT_MAX})
    EXPECT_EQ(handle_of_pair(pair), "") << pair;
}
