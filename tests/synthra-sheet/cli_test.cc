// synthra-sheet's command line: options, usage errors, and -o, which
// replaces its file only with complete output.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "e2e/runner.h"
#include "synthra-sheet/corpus.h"

namespace {

Outcome tool(std::vector<std::string> args, const std::string& input = "",
             const std::string& dir = "") {
  Invocation how{SYNTHRA_SHEET_BIN, std::move(args), input};
  how.dir = dir;
  return run(how);
}

std::string life_sheet() {
  const Outcome o = run(Invocation{FATELINE_BIN, {"18"}, "\n"});
  const std::string text = o.file("lifefile");
  return text;
}

}  // namespace

TEST(SheetCommandLine, HelpAndVersionGoToStandardOutput) {
  const Outcome help = tool({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: synthra-sheet --json|--text|--html [-o FILE] [FILE...]\n", 0), 0u);
  EXPECT_NE(help.out.find("--output=FILE"), std::string::npos);
  EXPECT_EQ(help.err, "");
  const Outcome version = tool({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "synthra-sheet " PROJECT_VERSION_TEXT "\n");
  EXPECT_EQ(version.err, "");
}

TEST(SheetCommandLine, UsageErrorsEndWithStatusTwo) {
  const std::vector<std::vector<std::string>> bad = {
      {}, {"in"}, {"--yaml"}, {"-x", "--json"}, {"--json", "-o"},
      {"--json", "--text"}, {"--output"}};
  for (const auto& args : bad) {
    const Outcome o = tool(args);
    SCOPED_TRACE(args.empty() ? "(none)" : args[0]);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    const std::vector<std::string> lines = lines_of(o.err);
    ASSERT_EQ(lines.size(), 2u) << o.err;
    EXPECT_EQ(lines[0].rfind("synthra-sheet: ", 0), 0u);
    EXPECT_EQ(lines[1], "Usage: synthra-sheet --json|--text|--html [-o FILE] [FILE...]");
    EXPECT_TRUE(o.files().empty());
  }
}

TEST(SheetCommandLine, StandardInputIsReadWithoutFileOrWithDash) {
  const std::string life = life_sheet();
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--text"}, {"--text", "-"}, {"-t", "-"}}) {
    const Outcome o = tool(args, life);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, life);
  }
}

TEST(SheetCommandLine, OutputFileIsReplacedOnlyWhenComplete) {
  const TempDir folder;
  const std::string& dir = folder.path();
  const std::string life = life_sheet();
  write_file(dir + "/life", life);
  write_file(dir + "/out", "old\n");
  chmod((dir + "/out").c_str(), 0640);
  const Outcome done = tool({"--json", "-o", "out", "life"}, "", dir);
  EXPECT_EQ(done.status, 0) << done.err;
  EXPECT_EQ(done.out, "");
  EXPECT_EQ(done.files(), (std::vector<std::string>{"life", "out"}));
  EXPECT_EQ(contents_of(dir + "/out").rfind("{\n  \"format\": \"synthra-character\",", 0), 0u);
  struct stat st;
  ASSERT_EQ(stat((dir + "/out").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // Reading the output file as input works: it is replaced at the end.
  const Outcome back = tool({"--text", "--output=out", "out"}, "", dir);
  EXPECT_EQ(back.status, 0) << back.err;
  EXPECT_EQ(contents_of(dir + "/out"), life);
  // A folder that does not exist, and a full device.
  const Outcome nowhere = tool({"--json", "-o", "no/such/out", "life"}, "", dir);
  EXPECT_EQ(nowhere.status, 1);
  EXPECT_EQ(nowhere.err,
            "synthra-sheet: cannot write no/such/out: No such file or directory\n");
  const Outcome full = tool({"--html", "-o", "/dev/full", "life"}, "", dir);
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "synthra-sheet: cannot write /dev/full: No space left on device\n");
  EXPECT_EQ(full.files(), (std::vector<std::string>{"life", "out"}));
}

TEST(SheetCommandLine, OneInputOfOneCharacterIsAnObjectElseAnArray) {
  const TempDir folder;
  const std::string& dir = folder.path();
  const std::string life = life_sheet();
  write_file(dir + "/life", life);
  write_file(dir + "/two", life + life);
  const Outcome one = tool({"--json", "life"}, "", dir);
  EXPECT_EQ(one.out.substr(0, 2), "{\n");
  write_file(dir + "/one.json", one.out);
  const Outcome same = tool({"--json", "one.json"}, "", dir);
  EXPECT_EQ(same.out, one.out);
  const Outcome several = tool({"--json", "life", "life"}, "", dir);
  EXPECT_EQ(several.out.substr(0, 4), "[\n  ");
  EXPECT_EQ(tool({"--json", "two"}, "", dir).out, several.out);
  write_file(dir + "/array.json", several.out);
  EXPECT_EQ(tool({"--json", "array.json"}, "", dir).out, several.out);
  // White space before the array or the object changes nothing.
  write_file(dir + "/spaced.json", "\n  " + several.out);
  EXPECT_EQ(tool({"--json", "spaced.json"}, "", dir).out, several.out);
  write_file(dir + "/spaced-one.json", "\n  " + one.out);
  EXPECT_EQ(tool({"--json", "spaced-one.json"}, "", dir).out, one.out);
  EXPECT_EQ(tool({"--text", "array.json", "one.json", "life"}, "", dir).out,
            life + life + life + life);
  // An array of one character stays an array of its one element, written
  // as each element of `several` is; as text it is just the sheet.
  const std::size_t element_size = (several.out.size() - 11) / 2;
  const std::string element = several.out.substr(4, element_size);
  write_file(dir + "/array-of-one.json", "[" + one.out + "]");
  EXPECT_EQ(tool({"--json", "array-of-one.json"}, "", dir).out,
            "[\n  " + element + "\n]\n");
  EXPECT_EQ(tool({"--text", "array-of-one.json"}, "", dir).out, life);
}
