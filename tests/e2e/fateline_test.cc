// fateline run as a user would: command line, file name, sheet.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "e2e/runner.h"
#include "e2e/sheet_check.h"
#include "temp_dir.h"

namespace {

const std::string kBanner =
    "Fateline 2.0 -- A fateline creation program for the CyberPunk RPG.\n";
const std::string kUsage = "Usage: fateline [16 <= age <= 28]\n";
const std::string kPrompt = "Please enter output file name: ";

// Each call leaves the working folder unset, so run makes a new one and no sheet carries over
// between calls. The default input is a bare line feed, an empty answer to the file name prompt,
// which selects lifefile.
Outcome run_fateline(std::vector<std::string> args, const std::string& input = "\n",
                     long long clock = 1000000000) {
  return run(Invocation{FATELINE_BIN, std::move(args), input, clock});
}

// The banner: the title, three notice lines and an empty line.
void expect_banner(const std::string& out) {
  // A failed ASSERT leaves this helper only; the calling test goes on with its own checks.
  ASSERT_EQ(out.rfind(kBanner, 0), 0u) << out;
  const std::vector<std::string> lines = lines_of(out);
  ASSERT_GE(lines.size(), 5u);
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(lines[i].empty());
  EXPECT_EQ(lines[4], "");
}

std::string after_banner(const std::string& out) {
  // Counts on the five banner lines being there: each pass moves at just past the next line feed,
  // so after five passes it stands on the first character behind the empty line.
  size_t at = 0;
  for (int i = 0; i < 5; ++i) at = out.find('\n', at) + 1;
  return out.substr(at);
}

}  // namespace

TEST(FatelineCommandLine, BadArgumentsGetTheUsageLineAndStatusZero) {
  // None, two, and the nearest ages outside the range, then texts that a careless reading would
  // let through: 65552 is 65536 + 16 and becomes 16 when cut to 16 bits, the twenty nines exceed
  // 64 bits, and 0x14 is 20 only when read as hexadecimal.
  const std::vector<std::vector<std::string>> bad = {
      {}, {"20", "21"}, {"15"}, {"29"}, {"abc"}, {""}, {"-20"},
      {"65552"}, {"99999999999999999999"}, {"0x14"}};
  for (const auto& args : bad) {
    const Outcome r = run_fateline(args);
    expect_banner(r.out);
    EXPECT_EQ(after_banner(r.out), kUsage) << (args.empty() ? "" : args[0]);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(r.files().empty());
  }
}

TEST(FatelineCommandLine, TheAgeIsReadAsADecimalNumber) {
  // 020 tells the number bases apart: read as octal it would be 16, also a valid age, so only the
  // age check below notices.
  for (const std::string arg : {"  20", "+20", "20abc", "020"}) {
    const Outcome r = run_fateline({arg});
    EXPECT_EQ(r.status, 0) << arg;
    // The whole rest of the output is compared, so a successful run prints nothing after the
    // prompt, not even a line feed.
    EXPECT_EQ(after_banner(r.out), kPrompt) << arg;
    SheetFacts facts;
    EXPECT_TRUE(check_fateline_sheet(r.file("lifefile"), facts).empty()) << arg;
    EXPECT_EQ(facts.age, 20) << arg;
  }
}

TEST(FatelineSheet, FollowsTheSheetFormatAndTheHistoryRules) {
  for (long long clock = 1000000000; clock < 1000000040; ++clock) {
    // The remainder runs from 0 to 12, so the ages cover 16 to 28, and 40 clocks in a row reach
    // each age at least three times. The first clock leaves 12, which gives age 28.
    const int age = 16 + static_cast<int>(clock % 13);
    const Outcome r = run_fateline({std::to_string(age)}, "\n", clock);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.files(), std::vector<std::string>{"lifefile"});
    SheetFacts facts;
    const std::vector<std::string> problems =
        check_fateline_sheet(r.file("lifefile"), facts);
    for (const std::string& p : problems) ADD_FAILURE() << clock << ": " << p;
    EXPECT_EQ(facts.age, age);
    // The statistics start at 0: only the history's losses show.
    for (size_t s = 0; s < 17; ++s) {
      // Indexes 1, 2 and 5 are the statistics a history can lower. One disfiguring accident, for
      // example, adds 5 to att_lost, so statistic 5 must read -5.
      const int lost = s == 1 ? facts.ref_lost : s == 2 ? facts.cl_lost
                       : s == 5 ? facts.att_lost : 0;
      EXPECT_EQ(facts.character.stat[s], -lost) << clock << " statistic " << s;
    }
    const int eb = facts.character.money;
    // The bounds add up the range of each gain and loss. One bad deal and one windfall allow -1000
    // + 100 = -900 up to -100 + 1000 = 900.
    EXPECT_GE(eb, facts.eb_min_change) << clock;
    EXPECT_LE(eb, facts.eb_max_change) << clock;
    EXPECT_EQ(eb % 100, 0) << clock;
  }
}

TEST(FatelineSheet, AgesSixteenAndTwentyEightBoundTheHistory) {
  const Outcome young = run_fateline({"16"});
  const std::string sheet = young.file("lifefile");
  SheetFacts facts;
  EXPECT_TRUE(check_fateline_sheet(sheet, facts).empty());
  EXPECT_EQ(facts.age, 16);
  // At 16 no year has been lived through yet, so not even one year heading may appear.
  EXPECT_EQ(sheet.find("Fateline"), std::string::npos);
  EXPECT_EQ(sheet.substr(sheet.size() - 2), "\n\n");  // ends after the family

  const Outcome old = run_fateline({"28"});
  const std::string full = old.file("lifefile");
  EXPECT_TRUE(check_fateline_sheet(full, facts).empty());
  EXPECT_EQ(facts.age, 28);
  // The last year told is the one before the present age: 28 gives twelve years, numbered 16 to
  // 27.
  EXPECT_NE(full.find("\nFateline 27:  "), std::string::npos);
}

TEST(FatelineSheet, TheClockAloneDecidesTheRun) {
  const Outcome a = run_fateline({"28"}, "\n", 1000000000);
  const Outcome b = run_fateline({"28"}, "\n", 1000000000);
  // Adding 65536, which is 2 to the 16th, leaves the low 16 bits of the clock as they were.
  const Outcome later = run_fateline({"28"}, "\n", 1000000000 + 65536);
  // One second more does change those bits. Without this run, a program that wrote the same sheet
  // every time would pass.
  const Outcome other = run_fateline({"28"}, "\n", 1000000001);
  EXPECT_EQ(a.file("lifefile"), b.file("lifefile"));
  EXPECT_EQ(a.file("lifefile"), later.file("lifefile"));  // same low 16 bits
  EXPECT_NE(a.file("lifefile"), other.file("lifefile"));
}

TEST(FatelineFileName, TypedNamesLoseTheirBlanksAndShortOnesFallBack) {
  // A name needs two characters once its blanks are gone: x falls back to lifefile while ab is
  // kept. A carriage return counts as a blank, a last line without a line feed is still read, and
  // 60 characters are not cut short.
  struct Case {
    std::string input, file;
  } cases[] = {
      {"\n", "lifefile"},        {"", "lifefile"},
      {"x\n", "lifefile"},       {"  x \t\n", "lifefile"},
      {"ab\n", "ab"},            {"my life\n", "mylife"},
      {" a b c\r\n", "abc"},     {"last", "last"},
      {std::string(60, 'n') + "\n", std::string(60, 'n')},
  };
  for (const Case& c : cases) {
    const Outcome r = run_fateline({"17"}, c.input);
    EXPECT_EQ(r.status, 0) << c.input;
    // Comparing the full list also shows that no second file was left behind.
    EXPECT_EQ(r.files(), std::vector<std::string>{c.file}) << c.input;
    EXPECT_EQ(after_banner(r.out), kPrompt);
  }
}

TEST(FatelineFileName, AnExistingFileIsReplaced) {
  const TempDir dir;
  // The old file is made far longer than a sheet, so if it were overwritten without being emptied,
  // leftover x's would follow the sheet and fail the check.
  FILE* old = std::fopen((dir / "lifefile").c_str(), "w");
  std::fputs(std::string(100000, 'x').c_str(), old);
  std::fclose(old);
  Invocation how{FATELINE_BIN, {"18"}, "\n"};
  how.dir = dir.path();
  const Outcome r = run(how);
  SheetFacts facts;
  EXPECT_TRUE(check_fateline_sheet(r.file("lifefile"), facts).empty());
}

TEST(FatelineFileName, AFileThatCannotBeCreatedIsAskedForAgain) {
  const TempDir dir;
  // A folder with the typed name makes creation fail for a different reason than a missing path
  // does.
  mkdir((dir / "folder").c_str(), 0700);
  Invocation how{FATELINE_BIN, {"18"}, "no/such/place\nfolder\ngood\n"};
  how.dir = dir.path();
  const Outcome r = run(how);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // The prompt ends without a line feed, so each error message shares a line with the prompt
  // before it. Two failures and the last prompt make three lines.
  const std::vector<std::string> out = lines_of(after_banner(r.out));
  ASSERT_EQ(out.size(), 3u);
  // Each failure: a message naming the file and why, then the prompt again.
  EXPECT_EQ(out[0].rfind(kPrompt + "Cannot create file no/such/place: ", 0), 0u);
  EXPECT_NE(out[0].find("No such file or directory"), std::string::npos);
  EXPECT_EQ(out[1].rfind(kPrompt + "Cannot create file folder: ", 0), 0u);
  EXPECT_EQ(out[2], kPrompt);
  SheetFacts facts;
  EXPECT_TRUE(check_fateline_sheet(r.file("good"), facts).empty());
}

TEST(FatelineFileName, EndOfInputAfterAFailedNameEndsWithStatusOne) {
  // Here the end of input is an error, though at the first prompt it counts as an empty answer and
  // selects lifefile.
  const Outcome r = run_fateline({"18"}, "no/such/place\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(lines_of(r.err).size(), 1u);
  EXPECT_TRUE(r.files().empty());
  EXPECT_EQ(after_banner(r.out).substr(after_banner(r.out).size() - kPrompt.size()),
            kPrompt);
}

TEST(FatelineFileName, AWriteErrorIsReportedAndFailsTheRun) {
  // On Linux /dev/full opens normally and refuses the data, so this failure comes after the name
  // was accepted and leads to no second prompt.
  const Outcome r = run_fateline({"28"}, "/dev/full\n");
  EXPECT_EQ(r.status, 1);
  const std::vector<std::string> err = lines_of(r.err);
  ASSERT_EQ(err.size(), 1u);
  EXPECT_NE(err[0].find("/dev/full"), std::string::npos);
  EXPECT_NE(err[0].find("No space left on device"), std::string::npos);
}

TEST(FatelineConsole, ClosedStandardOutputFailsTheRunButKeepsTheSheet) {
  Invocation how{FATELINE_BIN, {"20"}, "\n"};
  // POSIX gives a newly opened file the lowest free descriptor, so the sheet could land on number
  // 1. The sheet check would then find console text mixed into it.
  how.close_stdout = true;
  const Outcome r = run(how);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(lines_of(r.err).size(), 1u);
  SheetFacts facts;
  EXPECT_TRUE(check_fateline_sheet(r.file("lifefile"), facts).empty());
}
