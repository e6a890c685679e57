// synthra's sheet file when the environment gets in the way.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "e2e/runner.h"
#include "e2e/script.h"
#include "e2e/sheet_check.h"
#include "temp_dir.h"

// "folder" is a directory, so creating the sheet there fails; "hero" answers the second prompt and
// "s" the skill names.
TEST(SynthraFiles, AFailedCreationAsksForTheNameAgainWithoutTheHeading) {
  const TempDir dir;
  mkdir((dir / "folder").c_str(), 0700);
  Invocation how(SYNTHRA_BIN, {},
                 script::typical_up_to_the_name() + "folder\nhero\ns\n");
  how.dir = dir.path();
  const Outcome r = run(how);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::string expected =
      "File Output:\nPlease enter file name: Cannot create file folder: Is a "
      "directory\nPlease enter file name: Output long or short skill names? "
      "(l/s) ";
  // The sizes are unsigned: with a shorter output the subtraction below would wrap and substr()
  // would throw.
  ASSERT_GE(r.out.size(), expected.size());
  EXPECT_EQ(r.out.substr(r.out.size() - expected.size()), expected);
  SheetFacts facts;
  EXPECT_TRUE(check_synthra_sheet(r.file("hero"), facts).empty());
}

TEST(SynthraFiles, AFullDiskFailsTheRunWithOneMessage) {
  // /dev/full opens normally and fails only when written to, so the name is accepted and the error
  // comes later, unlike the folder above.
  const Outcome r = run(Invocation(
      SYNTHRA_BIN, {}, script::typical_up_to_the_name() + "/dev/full\ns\n"));
  EXPECT_EQ(r.status, 1);
  const std::vector<std::string> err = lines_of(r.err);
  ASSERT_EQ(err.size(), 1u);
  EXPECT_NE(err[0].find("/dev/full: No space left on device"), std::string::npos);
}

TEST(SynthraFiles, ClosedStandardOutputFailsTheRunButKeepsTheSheet) {
  Invocation how(SYNTHRA_BIN, {}, script::typical());
  how.close_stdout = true;
  const Outcome r = run(how);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(lines_of(r.err).size(), 1u);
  SheetFacts facts;
  // Status 1 reports the lost dialogue, yet the sheet must still be whole, so it gets the full
  // check.
  EXPECT_TRUE(check_synthra_sheet(r.file("charfile"), facts).empty());
}
