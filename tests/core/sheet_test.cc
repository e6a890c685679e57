/*
 * Writes parts of the character sheet into memory and compares them with the full expected text.
 * The helpers supply both the sample data and the matching blocks, so the two must change
 * together. Writing is not free of dice: a person met is completed with rolls while the year is
 * being written.
 */
#include "sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "family_record.h"
#include "scripted_dice.h"
#include "sheet_text.h"
#include "tables.h"

TEST(WriteYears, APersonMetHasItsSexRolledBeforeItsRoleAsItIsWritten) {
  const YEAR years[2] = {friend_year(), quiet_year()};
  MemoryFile sheet;
  {
    // The d4 comes first: its 3 gives gender[2], then the 45 gives roles[44].
    ScriptedDice dice({{4, 3}, {45, 45}});
    // Age 18 covers the years 16 and 17, so the quiet year is the second one.
    write_years(sheet.file(), 18, years);
  }
  EXPECT_EQ(sheet.text(), friend_block(gender[2], roles[44]) +
                              "Fateline 17:  Nothing happened this year\n\n");
}

TEST(WriteYears, AgeSixteenHasNoYearAndTwentyEightHasTwelve) {
  YEAR years[kYears];
  for (YEAR& year : years) year = quiet_year();
  for (int age : {16, 28}) {
    MemoryFile sheet;
    NoDice dice;
    write_years(sheet.file(), age, years);
    std::string expected;
    for (int y = 16; y < age; ++y) {
      expected += formatted("Fateline %2d:  Nothing happened this year\n\n", y);
    }
    EXPECT_EQ(sheet.text(), expected) << age;
  }
}

TEST(WriteFamily, SiblingsAreNumberedFromZeroAndNoneGivesTheOnlyChildLine) {
  FamilyRecord punk{};
  fill_family(punk);
  MemoryFile three;
  write_family(three.file(), punk.family, punk.sib, punk.SI);
  EXPECT_EQ(three.text(), family_block());
  MemoryFile none;
  write_family(none.file(), punk.family, 0, punk.SI);
  const std::string block = family_block();
  // Without siblings, the block stops where the first sibling would begin and a single line takes
  // their place.
  EXPECT_EQ(none.text(), block.substr(0, block.find("Sibling #0")) +
                             "You are an only child\n");
}

TEST(WriteStats, AStatisticBelowZeroKeepsItsSignInTheTwoColumns) {
  int16_t stat[kStats];
  set_stats(stat);
  MemoryFile sheet;
  write_stats(sheet.file(), stat);
  EXPECT_EQ(sheet.text(), stats_lines());
}
