// A sheet opened and saved in a text editor is still the sheet it was: the
// spaces and tabs at its lines' ends gone or grown, CRLF line ends, blank
// lines after it, no line feed after its last line. synthra-sheet writes
// the original bytes back from it, and the same JSON. Any other change is
// refused, on the line that holds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "e2e/runner.h"
#include "e2e/script.h"
#include "synthra-sheet/corpus.h"
#include "synthra-sheet/sheet_tool.h"
#include "text_sheet.h"

namespace {

// The text with `edit` applied to each line (without its line feed), and
// each line ended by `end`.
template <class Edit>
std::string relined(const std::string& text, Edit edit, const std::string& end) {
  std::string out;
  for (std::string line : lines_of(text)) {
    edit(line);
    out += line + end;
  }
  return out;
}

void strip_spaces(std::string& line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
}

void strip_spaces_and_tabs(std::string& line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
    line.pop_back();
}

// The text without the line ends at its end: its closing empty line and
// its last line's line end gone.
std::string without_ending(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
    text.pop_back();
  return text;
}

struct Variant {
  const char* what;
  std::string (*saved)(const std::string& sheet);
};

const Variant kVariants[] = {
    {"trailing spaces stripped",
     [](const std::string& s) { return relined(s, strip_spaces, "\n"); }},
    {"trailing spaces and tabs stripped, CRLF line ends",
     [](const std::string& s) {
       return relined(s, strip_spaces_and_tabs, "\r\n");
     }},
    {"spaces and tabs added at every line's end",
     [](const std::string& s) {
       return relined(s, [](std::string& line) { line += " \t "; }, "\n");
     }},
    {"blank lines appended",
     [](const std::string& s) { return s + "\n  \n\t\n"; }},
    {"no line feed after the last line",
     [](const std::string& s) { return without_ending(s); }},
    {"all at once, ending in blank lines without a line feed",
     [](const std::string& s) {
       return relined(s, strip_spaces_and_tabs, "\r\n") + " \r\n\r\n\t";
     }},
    {"all at once, the closing empty line gone, a CR ending the last line",
     [](const std::string& s) {
       return without_ending(relined(s, strip_spaces_and_tabs, "\r\n")) +
              "\r";
     }},
};

// Runs synthra-sheet on the files with `format`; its output, or fails.
std::string convert(const char* format, const std::vector<std::string>& paths) {
  std::vector<std::string> args = {format};
  args.insert(args.end(), paths.begin(), paths.end());
  return ::convert(args);
}

TEST(EditorSaved, EveryCorpusSheetGivesBackItsOwnBytesAndJson) {
  const TempDir folder;
  const Corpus corpus = make_corpus(folder.path());
  ASSERT_TRUE(corpus.problems.empty()) << corpus.problems.front();
  std::vector<std::string> originals;
  std::string all;
  for (const CorpusSheet& s : corpus.sheets) {
    originals.push_back(s.path);
    all += s.text;
  }
  const std::string json = convert("--json", originals);
  int n = 0;
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.what);
    std::vector<std::string> paths;
    for (const CorpusSheet& s : corpus.sheets) {
      paths.push_back(folder / ("saved-" + std::to_string(n) + "-" + s.name));
      write_file(paths.back(), v.saved(s.text));
    }
    ++n;
    const std::string text = convert("--text", paths);
    if (text != all) {
      // Name the first sheet that came back otherwise.
      std::size_t at = 0;
      for (const CorpusSheet& s : corpus.sheets) {
        ASSERT_EQ(text.substr(at, s.text.size()), s.text) << s.name;
        at += s.text.size();
      }
    }
    EXPECT_EQ(text, all);
    EXPECT_EQ(convert("--json", paths), json);
  }
  // All the sheets one after another in one saved input.
  const Outcome o = sheet_tool(
      {"--text"}, relined(all, strip_spaces_and_tabs, "\r\n") + "\r\n");
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out, all);
}

// The value after `start` in the text emptied, up to its line's end.
std::string emptied(std::string text, const std::string& start) {
  const std::size_t at = text.find(start);
  EXPECT_NE(at, std::string::npos) << start;
  if (at == std::string::npos) return text;
  const std::size_t value = at + start.size();
  return text.erase(value, text.find('\n', value) - value);
}

// Sheets no corpus run writes, made from two runs' sheets: a value left
// empty at a line's end ("Wear                      :  ", a sibling's
// feeling after its padded age), read from the line an editor shortened and
// written back with its padding; and a synthra sheet without years, whose
// natures end it.
TEST(EditorSaved, SheetsEndingInPaddingOrNaturesComeBackWhole) {
  const std::string synthra =
      run(Invocation{SYNTHRA_BIN, {}, script::typical()}).file("charfile");
  const std::string life = run(Invocation{FATELINE_BIN, {"20"}, "\n"}).file("lifefile");
  const std::size_t years = synthra.find("Fateline 16:  ");
  ASSERT_NE(years, std::string::npos);
  // This fateline sheet's first sibling is a younger sister.
  const struct {
    const char* what;
    std::string sheet;
  } cases[] = {
      {"no clothes", emptied(synthra, "Wear                      :  ")},
      {"a sibling without feelings",
       emptied(life, "Sibling #0\tFemale     Younger    ")},
      {"no years", synthra.substr(0, years)},
  };
  for (const auto& [what, sheet] : cases) {
    SCOPED_TRACE(what);
    const Outcome exact = sheet_tool({"--text"}, sheet);
    ASSERT_EQ(exact.status, 0) << exact.err;
    ASSERT_EQ(exact.out, sheet);
    for (const Variant& v : kVariants) {
      SCOPED_TRACE(v.what);
      const Outcome o = sheet_tool({"--text"}, v.saved(sheet));
      EXPECT_EQ(o.status, 0) << o.err;
      EXPECT_EQ(o.out, sheet);
    }
  }
}

// The text with `edit` applied to the list of its lines.
template <class Edit>
std::string edited(const std::string& text, Edit edit) {
  std::vector<std::string> lines = lines_of(text);
  edit(lines);
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

TEST(EditorSaved, AnyOtherChangeIsRefusedOnItsLine) {
  const std::string life = run(Invocation{FATELINE_BIN, {"20"}, "\n"}).file("lifefile");
  const std::string synthra =
      run(Invocation{SYNTHRA_BIN, {}, script::typical()}).file("charfile");
  const std::string after_end = std::to_string(lines_of(life).size() + 1);
  // The line number of the sheet's second year.
  const std::vector<std::string> life_lines = lines_of(life);
  const long second_year =
      std::find_if(life_lines.begin(), life_lines.end(),
                   [](const std::string& l) { return l.starts_with("Fateline 17:  "); }) -
      life_lines.begin() + 1;
  // The first skill line of synthra's sheet is line 32.
  const std::string first_skill =
      "a skill line: the skill in 35 (short names) or 72 (long names) "
      "columns, a space and the level";
  const struct {
    const char* what;
    std::string input;
    std::string message;  // after "synthra-sheet: standard input:"
  } cases[] = {
      {"a space before a line",
       edited(life, [](auto& lines) { lines[1].insert(0, " "); }),
       "2: expected \"Reflexes           (REF)  = N\""},
      {"a label's padding made a tab",
       edited(life, [](auto& lines) { lines[18].replace(18, 8, "\t"); }),
       "19: expected \"Starting Eurobucks        :  N\""},
      {"a CR inside a line",
       edited(life, [](auto& lines) { lines[20].insert(6, "\r"); }),
       "21: a control character: not a character sheet"},
      {"a word changed",
       edited(life, [](auto& lines) { lines[20] = "Family background"; }),
       "21: expected \"Family Background\""},
      {"a blank line inside the sheet",
       edited(life, [](auto& lines) { lines.insert(lines.begin() + 18, ""); }),
       "19: expected \"Starting Eurobucks        :  N\""},
      // Between two sheets blank lines may stand, not between two years.
      {"a blank line between two years",
       edited(life,
              [&](auto& lines) { lines.insert(lines.begin() + second_year - 1, ""); }),
       std::to_string(second_year + 1) +
           ": expected a year (\"Fateline N:  ...\"), the end of the sheet or "
           "the next sheet"},
      // The second sheet's lines are taken as events of the first's last
      // year, which holds three, until the year is full.
      {"the closing empty line gone before a second sheet",
       life.substr(0, life.size() - 1) + life,
       after_end + ": expected \"Sex (Change if desired)   :  ...\" or an "
                   "empty line: a year holds at most 5 event lines"},
      {"a synthra sheet without skills",
       edited(synthra,
              [](auto& lines) {
                while (!lines[31].empty()) lines.erase(lines.begin() + 31);
              }),
       "32: expected " + first_skill},
      // A value never ends in white space, which its padding would hide.
      {"a skill name ending in a tab before its padding",
       edited(synthra,
              [](auto& lines) { lines[31][lines[31].find("  ", 7)] = '\t'; }),
       "32: expected a skill line like the first: short name, a space and "
       "the level"},
      {"a synthra sheet cut before its skills",
       edited(synthra, [](auto& lines) { lines.resize(31); }),
       "32: the sheet is cut short: expected " + first_skill},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome o = sheet_tool({"--text"}, c.input);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "synthra-sheet: standard input:" + c.message + "\n");
  }
}

// An input of white space alone holds no sheet, whatever its line ends.
TEST(EditorSaved, BlankLinesAloneAreAnEmptyInput) {
  for (std::string input : {"\n", " \t \r\n\n", "\r"}) {
    std::FILE* stream = fmemopen(input.data(), input.size(), "r");
    ASSERT_NE(stream, nullptr);
    sheet::LineReader in(stream, "in");
    sheet::Character c;
    EXPECT_FALSE(sheet::read_text(in, c));
    EXPECT_EQ(in.error(), "in: empty input");
    std::fclose(stream);
  }
}

}  // namespace
