// synthra-sheet's command line: options, usage errors, and -o, which
// replaces its file only with complete output.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/runner.h"
#include "synthra-sheet/corpus.h"

namespace {

// `input` is given as standard input and `dir` is the folder to run in. Tests that use bare file
// names must pass `dir`, or the names would not lead to their files.
Outcome tool(std::vector<std::string> args, const std::string& input = "",
             const std::string& dir = "") {
  Invocation how{SYNTHRA_SHEET_BIN, std::move(args), input};
  how.dir = dir;
  return run(how);
}

// A valid sheet as fateline writes it. Several tests compare the tool's text output with it byte
// for byte, so it must stay exactly as the program left it.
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
  EXPECT_NE(help.out.find("-c, --cards"), std::string::npos);
  EXPECT_NE(help.out.find("\n       synthra-sheet --html --cards [--name NAME] [-o FILE] [FILE...]\n"),
            std::string::npos);
  EXPECT_NE(help.out.find("\n       synthra-sheet --foundry [--name NAME] [-o FILE] [FILE]\n"),
            std::string::npos);
  EXPECT_NE(help.out.find("--name=NAME"), std::string::npos);
  EXPECT_EQ(help.err, "");
  const Outcome version = tool({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "synthra-sheet " PROJECT_VERSION_TEXT "\n");
  EXPECT_EQ(version.err, "");
}

// A usage error is its message, then the line pointing at the help;
// nothing is read or written, and the status is 2.
TEST(SheetCommandLine, UsageErrorsNameTheFaultThenPointAtTheHelp) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } const cases[] = {
      {{}, "choose --json, --text or --html"},
      {{"in"}, "choose --json, --text or --html"},
      {{"--json", "--text"}, "choose one of --json, --text and --html"},
      // Cards are a form of the printable page only.
      {{"--cards", "in"}, "option --cards needs --html"},
      {{"--json", "-c", "in"}, "option --cards needs --html"},
      {{"-tc"}, "option --cards needs --html"},
      {{"--yaml"}, "unknown option --yaml"},
      {{"--yaml=1", "--json"}, "unknown option --yaml"},
      {{"-x", "--json"}, "unknown option -x"},
      // The letter, not the argument before the group it stands in.
      {{"--json", "-xj"}, "unknown option -x"},
      {{"--json", "-jx"}, "unknown option -x"},
      {{"--h"}, "option '--h' is ambiguous: --help or --html"},
      {{"--json", "--h", "in"}, "option '--h' is ambiguous: --help or --html"},
      {{"--json=yes"}, "option --json takes no argument"},
      {{"--js=yes"}, "option --json takes no argument"},
      {{"--json", "-o"}, "option -o needs a file name"},
      {{"--output"}, "option --output needs a file name"},
      {{"--json", "-o", "", "in"}, "-o: empty file name"},
      {{"--json", "--output=", "in"}, "-o: empty file name"},
      {{"--json", "--\x1b"}, "unknown option --\\x1b"},
      {{"--json", "--\n"}, "unknown option --\\n"},
      {{"--foundry", "--json"}, "choose --foundry or one of --json, --text and --html"},
      {{"-H", "-F", "in"}, "choose --foundry or one of --json, --text and --html"},
      {{"--foundry=yes", "in"}, "option --foundry takes no argument"},
      {{"--foundry", "in", "in"},
       "a Foundry VTT actor file holds one character: give one input of one"},
      {{"--json", "--name", "Rex", "in"}, "--name goes with --foundry, --html or --cards"},
      {{"--html", "--name", "Rex", "in", "in"}, "--name names the one character of one input"},
      {{"--name=Rex", "in"}, "choose --json, --text or --html"},
      {{"--foundry", "--name"}, "option --name needs a name"},
      {{"--foundry", "-n"}, "option -n needs a name"},
      {{"--foundry", "--name=", "in"}, "--name: empty name"},
      {{"--foundry", "--name", "Rex\nSmith", "in"},
       "--name: expected one line of UTF-8 text"},
      {{"--foundry", "--name", "caf\xff", "in"},
       "--name: expected one line of UTF-8 text"},
  };
  const TempDir folder;
  write_file(folder / "in", life_sheet());
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& arg : c.args) shown += "[" + arg + "]";
    SCOPED_TRACE(shown);
    const Outcome o = tool(c.args, "", folder.path());
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "synthra-sheet: " + std::string(c.message) +
                         "\nTry 'synthra-sheet --help'.\n");
    EXPECT_EQ(o.files(), std::vector<std::string>{"in"});
  }
}

// A name in a message is shown as it is, or escaped when it holds what
// would break the message's one line: a control byte or bytes that are not
// UTF-8. Nothing is written.
TEST(SheetCommandLine, FileNamesInMessagesStayOnOneLine) {
  // A message that ends in a space is just the beginning of what is expected; the others are the
  // whole line after the program's name.
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } const cases[] = {
      {{"--json", "no such"}, "no such: No such file or directory"},
      {{"--json", "caf\xc3\xa9"}, "caf\xc3\xa9: No such file or directory"},
      {{"--json", "a\\b"}, "a\\b: No such file or directory"},
      {{"--json", "no\nsuch"}, "no\\nsuch: No such file or directory"},
      {{"--json", "\x1b[31m"}, "\\x1b[31m: No such file or directory"},
      {{"--json", "tab\there"}, "tab\\there: No such file or directory"},
      {{"--json", "\xff\xc3"}, "\\xff\\xc3: No such file or directory"},
      // Once escaped, a backslash is doubled so no name reads as another.
      {{"--json", "a\\n\n"}, "a\\\\n\\n: No such file or directory"},
      {{"--json", "-o", "gone/\r", "in"}, "cannot write gone/\\r: No such file or directory"},
      {{"--json", "in", "bad\nsheet"}, "bad\\nsheet:1: "},
  };
  const TempDir folder;
  write_file(folder / "in", life_sheet());
  // This file does exist, so the last case gets past opening it and fails on its first line, which
  // shows that the reader's messages escape the name too.
  write_file(folder / "bad\nsheet", "not a sheet\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const Outcome o = tool(c.args, "", folder.path());
    // The command line itself is in order here, so these are failures of files, with status 1 and
    // no line about the help.
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    // A reader's message goes on after the name and line; the rest is its own.
    const std::string expected = "synthra-sheet: " + std::string(c.message);
    // Just the "bad\nsheet" case ends in a space. What follows there is the reader's own wording,
    // which bad_input_test.cc pins down.
    if (expected.back() == ' ')
      EXPECT_EQ(o.err.substr(0, expected.size()), expected) << o.err;
    else
      EXPECT_EQ(o.err, expected + "\n");
    // One line feed in all means the name's own was escaped and the message ended once. For the
    // prefix case this is what checks the rest of the line.
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    EXPECT_EQ(o.files(), (std::vector<std::string>{"bad\nsheet", "in"}));
  }
}

// The sheet on standard input is valid and no output file is named, so what fails is the temporary
// file the tool makes on its way to standard output. The test relies on /nonexistent being absent.
TEST(SheetCommandLine, AFailedSpoolFileNamesTheFolderItTried) {
  const std::string life = life_sheet();
  for (const std::string dir : {"/nonexistent/synthra", "/nonexistent/\n"}) {
    // env sets TMPDIR for the tool's process alone, so the test's own temporary folders are not
    // affected.
    const Outcome o = run(Invocation{
        "/usr/bin/env", {"TMPDIR=" + dir, SYNTHRA_SHEET_BIN, "--json"}, life});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    // The second folder's name ends in a line feed, which must appear escaped; the first is shown
    // as it is.
    EXPECT_EQ(o.err, "synthra-sheet: cannot make a temporary file in " +
                         (dir.back() == '\n' ? "/nonexistent/\\n" : dir) +
                         ": No such file or directory\n");
  }
}

// No file name, a dash after the long option and a dash after the short one must all read standard
// input.
TEST(SheetCommandLine, StandardInputIsReadWithoutFileOrWithDash) {
  const std::string life = life_sheet();
  // The first element spells out its type so that the list's type can be deduced; the others can
  // then be plain braces.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--text"}, {"--text", "-"}, {"-t", "-"}}) {
    const Outcome o = tool(args, life);
    EXPECT_EQ(o.status, 0) << o.err;
    // Reading a sheet and writing it as text gives back the same bytes.
    EXPECT_EQ(o.out, life);
  }
}

// The steps build on each other: "out" goes from old text to JSON, then back to the sheet, and the
// failing runs at the end must add nothing to the folder.
TEST(SheetCommandLine, OutputFileIsReplacedOnlyWhenComplete) {
  const TempDir folder;
  const std::string& dir = folder.path();
  const std::string life = life_sheet();
  write_file(dir + "/life", life);
  write_file(dir + "/out", "old\n");
  // A mode other than the usual default, so that a replacement file created afresh would show if
  // it didn't take over the old one's permissions.
  chmod((dir + "/out").c_str(), 0640);
  const Outcome done = tool({"--json", "-o", "out", "life"}, "", dir);
  EXPECT_EQ(done.status, 0) << done.err;
  EXPECT_EQ(done.out, "");
  EXPECT_EQ(done.files(), (std::vector<std::string>{"life", "out"}));
  EXPECT_EQ(contents_of(dir + "/out").rfind("{\n  \"format\": \"synthra-character\",", 0), 0u);
  struct stat st;
  ASSERT_EQ(stat((dir + "/out").c_str(), &st), 0);
  // The mask drops the file type bits that st_mode also holds and leaves the permissions.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // Reading the output file as input works: it is replaced at the end.
  const Outcome back = tool({"--text", "--output=out", "out"}, "", dir);
  EXPECT_EQ(back.status, 0) << back.err;
  // "out" held JSON a moment ago. Getting the sheet back exactly means the input was read in full
  // before its file was replaced.
  EXPECT_EQ(contents_of(dir + "/out"), life);
  // A folder that does not exist, and a full device.
  const Outcome nowhere = tool({"--json", "-o", "no/such/out", "life"}, "", dir);
  EXPECT_EQ(nowhere.status, 1);
  EXPECT_EQ(nowhere.err,
            "synthra-sheet: cannot write no/such/out: No such file or directory\n");
  // On Linux /dev/full can be opened, but writing to it fails for lack of space, so this reaches
  // an error that comes after opening.
  const Outcome full = tool({"--html", "-o", "/dev/full", "life"}, "", dir);
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "synthra-sheet: cannot write /dev/full: No space left on device\n");
  EXPECT_EQ(full.files(), (std::vector<std::string>{"life", "out"}));
}

// The form follows the input: a single character gives an object, while several characters, or an
// input that is itself an array, give an array. Reading the tool's own JSON must reproduce it byte
// for byte.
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
  // Two sheets in one file count the same as two files of one sheet each.
  EXPECT_EQ(tool({"--json", "two"}, "", dir).out, several.out);
  write_file(dir + "/array.json", several.out);
  EXPECT_EQ(tool({"--json", "array.json"}, "", dir).out, several.out);
  // White space before the array or the object changes nothing.
  write_file(dir + "/spaced.json", "\n  " + several.out);
  EXPECT_EQ(tool({"--json", "spaced.json"}, "", dir).out, several.out);
  write_file(dir + "/spaced-one.json", "\n  " + one.out);
  EXPECT_EQ(tool({"--json", "spaced-one.json"}, "", dir).out, one.out);
  // The inputs mix JSON and text: two characters from the array, one from the object and one from
  // the sheet, so four sheets come out in a row.
  EXPECT_EQ(tool({"--text", "array.json", "one.json", "life"}, "", dir).out,
            life + life + life + life);
  // An array of one character stays an array of its one element, written
  // as each element of `several` is; as text it is just the sheet.
  const std::size_t element_size = (several.out.size() - 11) / 2;
  // `several` is "[\n  " (4 bytes), the element, ",\n  " (4), the same element again and "\n]\n"
  // (3). Taking off those 11 bytes and halving gives one element's length, and the first one
  // starts at offset 4.
  const std::string element = several.out.substr(4, element_size);
  write_file(dir + "/array-of-one.json", "[" + one.out + "]");
  EXPECT_EQ(tool({"--json", "array-of-one.json"}, "", dir).out,
            "[\n  " + element + "\n]\n");
  EXPECT_EQ(tool({"--text", "array-of-one.json"}, "", dir).out, life);
}

TEST(SheetCommandLine, PrintedSheetsAndCardsNameEachCharacterAsItsActorFileWould) {
  const std::string life = life_sheet();
  TempDir dir;
  write_file(dir / "Razor.txt", life);
  write_file(dir / "Mama Lu", life);
  // Each Handle line of the page: the name written on it.
  auto handles = [](const std::string& html) {
    std::vector<std::string> names;
    const std::string mark = "Handle: <span class=\"blank\">";
    for (std::size_t at = html.find(mark); at != std::string::npos;
         at = html.find(mark, at + 1)) {
      const std::size_t start = at + mark.size();
      names.push_back(html.substr(start, html.find("</span>", start) - start));
    }
    return names;
  };
  // The page's title: the names again, by which a browser's tab or a
  // printer's queue tells one party's page from another's.
  auto title = [](const std::string& html) {
    const std::size_t start = html.find("<title>") + 7;
    return html.substr(start, html.find("</title>") - start);
  };
  struct Case {
    std::vector<std::string> args;
    std::string input;
    std::vector<std::string> names;
    std::string title;
  } const cases[] = {
      {{"--html", "--cards", "Razor.txt", "Mama Lu"}, "", {"Razor", "Mama Lu"},
       "Character cards: Razor, Mama Lu"},
      {{"--html", "--cards", "--name", "Vex & Co", "Razor.txt"}, "", {"Vex &amp; Co"},
       "Character cards: Vex &amp; Co"},
      {{"--html", "--cards"}, life, {""}, "Character cards"},
      // A printed sheet has the line on its front and atop its later pages.
      {{"--html", "Razor.txt"}, "", {"Razor", "Razor"}, "Character sheets: Razor"},
      {{"--html", "-"}, life, {"", ""}, "Character sheets"},
      {{"--html", "-", "Razor.txt"}, life, {"", "", "Razor", "Razor"},
       "Character sheets: Razor"},
  };
  for (const Case& c : cases) {
    const Outcome o = tool(c.args, c.input, dir.path());
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(handles(o.out), c.names) << c.args.back();
    EXPECT_EQ(title(o.out), c.title) << c.args.back();
  }
}

// A closed standard output is a failure of every run that has output for
// it, not of one that writes its file with -o; the output file never takes
// the closed descriptor's place.
TEST(SheetCommandLine, AClosedStandardOutputIsReportedWhereThereIsOutputForIt) {
  const TempDir folder;
  const std::string& dir = folder.path();
  write_file(dir + "/life", life_sheet());
  const std::string closed =
      "synthra-sheet: cannot write standard output: standard output is closed\n";
  const struct {
    std::vector<std::string> args;
    int status;
    const char* err;
  } cases[] = {
      {{"--json", "life"}, 1, closed.c_str()},
      {{"--text", "-"}, 1, closed.c_str()},
      {{"--help"}, 1, closed.c_str()},
      {{"--version"}, 1, closed.c_str()},
      {{"--json", "-o", "out.json", "life"}, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front());
    Invocation how{SYNTHRA_SHEET_BIN, c.args, contents_of(dir + "/life")};
    how.dir = dir;
    how.close_stdout = true;
    const Outcome o = run(how);
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.err, c.err);
    EXPECT_EQ(o.files().size(), c.status == 0 ? 2u : 1u);
  }
  EXPECT_EQ(contents_of(dir + "/out.json").rfind("{\n  \"format\": \"synthra-character\",", 0), 0u);
}
