// Bad input never passes: each case gets one line on standard error naming
// the file and the line (or the JSON position) and what was expected
// there, status 1, and nothing written, not even with other good inputs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/runner.h"
#include "e2e/script.h"
#include "synthra-sheet/corpus.h"

namespace {

using nlohmann::json;

// A fateline sheet of age 20 and a typical synthra sheet.
std::string sheet_of(bool synthra) {
  // Synthra plays a whole scripted session, while fateline has its age as an argument and gets a
  // single line feed as input. The cases below lean on both: "a wrong age" expects the range 20 to
  // 20, and many messages name line numbers of these sheets.
  const Outcome o =
      synthra ? run(Invocation{SYNTHRA_BIN, {}, script::typical()})
              : run(Invocation{FATELINE_BIN, {"20"}, "\n"});
  const std::string text = o.file(synthra ? "charfile" : "lifefile");
  return text;
}

// Runs synthra-sheet with `dir` as its working folder, so that inputs go by bare names and the
// messages start with "in:" wherever the temporary folder is.
Outcome tool(std::vector<std::string> args, const std::string& dir) {
  Invocation how{SYNTHRA_SHEET_BIN, std::move(args)};
  how.dir = dir;
  return run(how);
}

// The number counts from 1, as the messages do, and must be a line that the text has: 22 replaces
// lines[21]. Every line is written back with its line feed, so the lines after the changed one
// keep their numbers.
std::string with_line(const std::string& text, int number,
                      const std::string& line) {
  std::vector<std::string> lines = lines_of(text);
  lines[static_cast<size_t>(number - 1)] = line;
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// Each step moves `at` just past the next line feed: for "a\nb\nc\n" and 2 it goes from 0 to 2 to
// 4, which gives "a\nb\n". The text must have at least `count` line feeds, because a failed find
// gives npos, and npos + 1 is 0, the start again.
std::string first_lines(const std::string& text, int count) {
  size_t at = 0;
  for (int i = 0; i < count; ++i) at = text.find('\n', at) + 1;
  return text.substr(0, at);
}

// The tool itself makes the JSON, so the JSON cases begin with a document in its own form and
// differ from it only by the change they make.
std::string to_json_text(const std::string& sheet) {
  const TempDir dir;
  write_file(dir / "in", sheet);
  return tool({"--json", "in"}, dir.path()).out;
}

// The input is a std::string, not a C string, so that a case can hold a NUL byte. The test adds
// the program's name and the final line feed to the message and compares the whole of standard
// error.
struct Case {
  const char* what;
  std::string input;
  std::string message;  // the line on standard error, after "synthra-sheet: "
};

std::vector<Case> cases() {
  const std::string life = sheet_of(false);
  const std::string synthra = sheet_of(true);
  const json life_json = json::parse(to_json_text(life));
  const json synthra_json = json::parse(to_json_text(synthra));
  // `j` is a copy, so a change never reaches the next case. A pointer to a member that is not
  // there adds it, which is how "/family/pets" and a fateline "/role" become unexpected members.
  auto changed = [](json j, const std::string& pointer, json value) {
    j[json::json_pointer(pointer)] = std::move(value);
    return j.dump();
  };
  const std::string int16 = "an integer from -32768 to 32767";
  return {
      {"empty", "", "in: empty input"},
      {"not a sheet", "Dear diary,\n",
       "in:1: not a synthra or fateline sheet, nor synthra-sheet JSON: "
       "expected \"Intelligence       (INT)  = N\""},
      {"binary", std::string("Intelli\0gence\n", 14),
       "in:1: a NUL byte: binary data, not a character sheet"},
      {"not UTF-8", "\xff\xfe\n", "in:1: bytes that are not UTF-8 text"},
      {"a line of a megabyte",
       "Intelligence       (INT)  = " + std::string(1 << 20, '7') + "\n",
       "in:1: a line longer than 4096 bytes: not a character sheet"},
      {"cut short between lines", first_lines(life, 20),
       "in:21: the sheet is cut short: expected \"Family Background\""},
      {"cut short in a line",
       life.substr(0, life.find("Family Background") + 6),
       "in:21: expected \"Family Background\""},
      {"neither siblings nor an only child", first_lines(life, 25) + "\n",
       "in:26: expected \"You are an only child\" or \"Sibling #0\""},
      {"a family line of its prefix alone", with_line(life, 22, "Family rank:   "),
       "in:22: expected \"Family rank: ...\""},
      {"a statistic changed", with_line(life, 2, "Reflexes           (REF)  = 07"),
       "in:2: expected \"Reflexes           (REF)  = N\""},
      {"a statistic out of range",
       with_line(life, 3, "Cool               (CL)   = 32768"),
       "in:3: the number is out of range (-32768 to 32767) in \"Cool      "
       "         (CL)   = N\""},
      {"money out of range",
       with_line(life, 19, "Starting Eurobucks        :  99999999999999999999"),
       "in:19: the number is out of range (-2147483648 to 2147483647) in "
       "\"Starting Eurobucks        :  N\""},
      {"a skill line narrowed",
       with_line(synthra, 32, "(SPEC) Combat Sense 4 "),
       "in:32: expected a skill line: the skill in 35 (short names) or 72 "
       "(long names) columns, a space and the level"},
      {"a nature line changed",
       with_line(synthra, 56, "You are not a vampire"),
       "in:56: expected \"You are a vampire.\" or \"You are not a vampire.\""},
      {"something after the sheet", life + "PS: more\n",
       "in:" + std::to_string(lines_of(life).size() + 1) +
           ": expected a year (\"Fateline N:  ...\"), the end of the sheet or "
           "the next sheet"},
      {"invalid JSON", "{\"format\": }",
       "in:1:12: invalid JSON: expected a value near \"{\\\"format\\\": }\""},
      {"JSON cut short", "{\"format\": \"synthra-character\"",
       "in:1:31: invalid JSON: the input ends too soon: expected ',' or '}' "
       "after a member near \" \\\"synthra-character\\\"\""},
      {"a number too large for any value", "[1E400]",
       "in: at /0: expected a character object"},
      {"a member too large for any value", "{\"money\": -1E400}",
       "in: at /money: the number is out of range: expected an integer from "
       "-2147483648 to 2147483647"},
      {"not a character", "[1]", "in: at /0: expected a character object"},
      {"an empty array", "[]",
       "in: an empty array: expected at least one character"},
      {"another format", changed(life_json, "/format", "sheet"),
       "in: at /format: expected \"format\": \"synthra-character\""},
      {"unknown version", changed(life_json, "/version", 2),
       "in: at /version: version 2 is not known: this synthra-sheet reads "
       "version 1"},
      {"money as text", changed(life_json, "/money", "300"),
       "in: at /money: expected an integer from -2147483648 to 2147483647"},
      {"a statistic out of range", changed(life_json, "/statistics/BOD", 40000),
       "in: at /statistics/BOD: the number is out of range: expected " + int16},
      {"a fraction", changed(synthra_json, "/skills/3/level", 4.5),
       "in: at /skills/3/level: expected " + int16},
      {"an unknown member", changed(life_json, "/family/pets", 2),
       "in: at /family: unexpected member \"pets\""},
      {"a synthra member on fateline", changed(life_json, "/role", "Solo"),
       "in: at /: unexpected member \"role\""},
      {"a wrong age", changed(life_json, "/age", 21),
       "in: at /age: the number is out of range: expected an integer from 20 "
       "to 20"},
      {"a line feed in a text", changed(synthra_json, "/role", "Solo\nCop"),
       "in: at /role: expected one line of text without control characters"},
      {"a sibling's sex", changed(life_json, "/family/siblings",
                                  json::parse(R"([{"sex": "Robot", "age": "Twin", "feeling": "x"}])")),
       "in: at /family/siblings/0/sex: expected \"Male\" or \"Female\""},
      {"a short name too wide",
       changed(synthra_json, "/skills/0/name", std::string(29, 'x')),
       "in: at /skills/0/name: expected a name of at most 28 bytes that "
       "does not end in a space"},
      {"a quirk note that reads as a sheet line",
       changed(synthra_json, "/natures/vampire",
               json::parse(R"({"years": 1, "feed_days": 3, "heal_per_day": 4,
                   "quirks": [{"text": "You are not a lycanthrope."}]})")),
       "in: at /natures/vampire/quirks/0: the sheet these values make cannot "
       "be read back (its "
       "sheet:61: expected \"You are a were-wolf.\" or \"You are not a "
       "were-wolf.\")"},
  };
}

}  // namespace

// Each case runs eight times: in each of four formats, once to standard output and once with -o.
// The message must be the same in all formats, as the fault lies in the input.
TEST(BadInput, EachGetsOneLineStatusOneAndNoOutput) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    const TempDir dir;
    write_file(dir / "in", c.input);
    // The output file exists beforehand with known text, so a run that empties or replaces it
    // before the input proves good is caught.
    write_file(dir / "out", "kept\n");
    for (const char* format : {"--json", "--text", "--html", "--foundry"}) {
      const Outcome o = tool({format, "in"}, dir.path());
      EXPECT_EQ(o.status, 1) << format;
      EXPECT_EQ(o.out, "") << format;
      EXPECT_EQ(o.err, "synthra-sheet: " + c.message + "\n") << format;
      const Outcome to_file = tool({format, "-o", "out", "in"}, dir.path());
      EXPECT_EQ(to_file.status, 1);
      // The exact list of files also shows a temporary file left behind by the failed run.
      EXPECT_EQ(to_file.files(), (std::vector<std::string>{"in", "out"}));
      EXPECT_EQ(contents_of(dir / "out"), "kept\n");
    }
  }
}

// The bad input stands between two good ones, so output written as soon as the first sheet is read
// would show up.
TEST(BadInput, OneBadInputAmongGoodOnesWritesNothing) {
  const TempDir dir;
  const std::string life = sheet_of(false);
  write_file(dir / "a", life);
  // The first 200 bytes end well before the sheet does.
  write_file(dir / "b", life.substr(0, 200));
  write_file(dir / "c", life);
  const Outcome o = tool({"--html", "a", "b", "c"}, dir.path());
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out, "");
  // rfind from position 0 tests for a prefix. Only the program and the file at fault are checked,
  // since the line and the expected text depend on where the cut falls.
  EXPECT_EQ(o.err.rfind("synthra-sheet: b:", 0), 0u) << o.err;
  // A file that cannot be opened counts like a bad one: the good sheet before it gives no output
  // either, and the status is again 1.
  const Outcome missing = tool({"--json", "a", "nothing-here"}, dir.path());
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err,
            "synthra-sheet: nothing-here: No such file or directory\n");
}
