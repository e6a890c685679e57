/*
 * Passes one filled record to output() with a typed file name and scripted dice, then compares the
 * prompt and the whole written file with text built from the same fixtures.
 */
#include "output.h"

#include <gtest/gtest.h>

#include <string>

#include "scripted_dice.h"
#include "sheet_text.h"
#include "stdin_fixture.h"
#include "temp_dir.h"

using FatelineOutputTest = StdinTest;

TEST_F(FatelineOutputTest, TheSheetHasStatisticsMoneyFamilyAndYearsInOrder) {
  fateline::CP punk{};
  set_stats(punk.stat);
  punk.eb = -700;
  punk.age = 18;
  fill_family(punk);
  punk.YE[0] = friend_year();
  punk.YE[1] = quiet_year();
  const TempDir dir;
  feed(dir / "my sheet\n");  // the blank is removed from the name
  capture();
  {
    // Face 2 of the d4 gives gender[1] and face 1 of the d45 gives roles[0].
    ScriptedDice dice({{4, 2}, {45, 1}});
    output(&punk);
  }
  EXPECT_EQ(printed(), "Please enter output file name: ");
  EXPECT_EQ(contents_of(dir / "mysheet"),
            stats_lines() + "\nStarting Eurobucks        :  -700\n\n" +
                family_block() + "\n" + friend_block(gender[1], roles[0]) +
                "Fateline 17:  Nothing happened this year\n\n");
}
