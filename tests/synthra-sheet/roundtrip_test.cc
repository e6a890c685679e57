// Every sheet synthra and fateline write, through synthra-sheet: text to
// JSON to text gives the same bytes, the JSON validates against the
// shipped schema, and its numbers are those printed on the sheet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/runner.h"
#include "synthra-sheet/corpus.h"
#include "synthra-sheet/sheet_tool.h"
#include "synthra-sheet/corpus_suite.h"
#include "synthra-sheet/schema_check.h"

namespace {

using nlohmann::json;

// These tests take real sheets from a shared corpus through synthra-sheet and compare what comes
// out with the sheets themselves. One test first makes sure that the corpus holds the kinds of
// sheet the others rely on. The rest convert the sheets one at a time and all together, checking
// the bytes after a round trip, the layout of the JSON, its numbers and its fit to the schema. The
// numbers are read from the sheet by a small reader here that depends on line positions alone, so
// that it shares no code with the converter.
class Corpus_ : public CorpusSuite {};

// The numbers a sheet prints, found by its line layout alone.
struct Printed {
  // In the order of the sheet's lines, which the tests match to JSON by index.
  std::vector<int> stats;
  long money = 0;
  std::vector<int> levels;
  std::vector<int> ages;
};

// Expects a complete sheet: the first 17 lines are statistics, and the line at index 18 is the
// money. The positions are not checked.
Printed printed(const std::string& text, bool synthra) {
  Printed p;
  const std::vector<std::string> lines = lines_of(text);
  for (int i = 0; i < 17; ++i)
    p.stats.push_back(std::atoi(lines[i].substr(lines[i].find(" = ") + 3).c_str()));
  p.money = std::atol(lines[18].substr(lines[18].find(":  ") + 3).c_str());
  if (synthra) {
    // The skills: after the blank line that ends the look, up to the next.
    size_t i = 31;
    // The level is the last word of the line. The search for the space before it starts one short
    // of the end, so that a space in last place is not taken for it.
    for (; !lines[i].empty(); ++i)
      p.levels.push_back(std::atoi(lines[i].substr(lines[i].rfind(' ', lines[i].size() - 2)).c_str()));
  }
  // "Fateline " is 9 characters long and the age is the two digits after it: "Fateline 27:  "
  // gives 27.
  for (const std::string& line : lines)
    if (line.rfind("Fateline ", 0) == 0)
      p.ages.push_back(std::atoi(line.substr(9, 2).c_str()));
  return p;
}

}  // namespace

TEST_F(Corpus_, HoldsEveryKindOfSheet) {
  // The message is evaluated when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(corpus->problems.empty()) << corpus->problems.front();
  int synthra = 0, long_names = 0, twelve_years = 0;
  for (const CorpusSheet& s : corpus->sheets) {
    synthra += s.synthra;
    long_names += s.text.find(" - ") != std::string::npos;
    // History starts at age 16, so a heading for 27 is the twelfth year.
    twelve_years += s.text.find("Fateline 27:  ") != std::string::npos;
  }
  // 76 sheets in all. With the 10 from synthra counted below, 66 are left for fateline.
  EXPECT_EQ(corpus->sheets.size(), 13u * 5u + 1u + 10u);
  EXPECT_EQ(synthra, 10);
  EXPECT_GE(long_names, 5);
  EXPECT_GE(twelve_years, 7);
  for (const char* kind : {"You are a vampire.\n", "You are a lycanthrope.\n",
                           "You are a were-wolf.\n", "You have psychic powers.\n",
                           "You are unemployed\n", "You are an only child\n",
                           "Sibling #6\t", "Sex (Change if desired)   :  "}) {
    bool found = false;
    for (const CorpusSheet& s : corpus->sheets)
      found = found || s.text.find(kind) != std::string::npos;
    EXPECT_TRUE(found) << "no sheet holds " << kind;
  }
}

// Comparing bytes also covers spacing and line ends, which a comparison of values would miss.
TEST_F(Corpus_, TextToJsonToTextGivesTheSameBytes) {
  for (const CorpusSheet& s : corpus->sheets) {
    SCOPED_TRACE(s.name);
    const std::string js = convert({"--json", s.path});
    EXPECT_EQ(convert({"--text"}, js), s.text);
  }
}

TEST_F(Corpus_, SeveralSheetsMakeAnArrayThatGivesThemAllBack) {
  std::vector<std::string> args = {"--json"};
  std::string all;
  for (const CorpusSheet& s : corpus->sheets) {
    args.push_back(s.path);
    // Joined in the order of the arguments, since the array has to give the sheets back in that
    // order.
    all += s.text;
  }
  const std::string js = convert(args);
  EXPECT_EQ(json::parse(js).size(), corpus->sheets.size());
  EXPECT_EQ(convert({"--text"}, js), all);
  // The sheets one after another in one input read as well.
  EXPECT_EQ(convert({"--text"}, all), all);
}

TEST_F(Corpus_, JsonIsLaidOutAsTheJsonLibraryLaysItOut) {
  std::vector<std::string> args = {"--json"};
  for (const CorpusSheet& s : corpus->sheets) {
    SCOPED_TRACE(s.name);
    const std::string js = convert({"--json", s.path});
    // dump writes no line feed at its end, while the tool ends its output with one.
    EXPECT_EQ(js, nlohmann::ordered_json::parse(js).dump(2) + "\n");
    args.push_back(s.path);
  }
  const std::string all = convert(args);
  EXPECT_EQ(all, nlohmann::ordered_json::parse(all).dump(2) + "\n");
}

TEST_F(Corpus_, JsonNumbersAreThoseOnTheSheet) {
  // In the order in which the sheet prints them, because key i is compared with printed line i.
  static const char* const keys[17] = {"INT", "REF", "CL",  "TECH", "LK",  "ATT",
                                       "MA",  "EMP", "BOD", "PSY",  "REP", "RUN",
                                       "LEAP", "HUM", "BTM", "LIFT", "SAVE"};
  for (const CorpusSheet& s : corpus->sheets) {
    SCOPED_TRACE(s.name);
    const json j = json::parse(convert({"--json", s.path}));
    const Printed p = printed(s.text, s.synthra);
    for (int i = 0; i < 17; ++i) EXPECT_EQ(j["statistics"][keys[i]], p.stats[i]);
    EXPECT_EQ(j["money"], p.money);
    EXPECT_EQ(j["program"], s.synthra ? "synthra" : "fateline");
    // An assertion, as the loop below indexes both lists.
    ASSERT_EQ(j["history"].size(), p.ages.size());
    for (size_t k = 0; k < p.ages.size(); ++k)
      EXPECT_EQ(j["history"][k]["age"], p.ages[k]);
    // The age is 16 and one year for each heading: twelve headings, 16 to 27, give 28.
    EXPECT_EQ(j["age"], 16 + static_cast<int>(p.ages.size()));
    if (s.synthra) {
      ASSERT_EQ(j["skills"].size(), p.levels.size());
      for (size_t k = 0; k < p.levels.size(); ++k)
        EXPECT_EQ(j["skills"][k]["level"], p.levels[k]);
    }
  }
}

// Every output of --json is a document of the schema: one character, or an
// array of them from several inputs.
TEST_F(Corpus_, EveryJsonValidatesAgainstTheSchema) {
  const TempDir dir;
  std::vector<std::string> files;
  for (const CorpusSheet& s : corpus->sheets) {
    files.push_back(dir / (s.name + ".json"));
    write_file(files.back(), convert({"--json", s.path}));
  }
  // Two inputs, and the whole corpus, as one array each.
  std::vector<std::string> args = {"--json"};
  for (const CorpusSheet& s : corpus->sheets) args.push_back(s.path);
  files.push_back(dir / "all.json");
  write_file(files.back(), convert(args));
  files.push_back(dir / "two.json");
  write_file(files.back(),
             convert({"--json", corpus->sheets.front().path, corpus->sheets.back().path}));
  // One validator run covers all the files, and its list has one entry per file in the same order,
  // so the index is valid below.
  const std::vector<std::string> verdicts = schema_verdicts(files);
  for (std::size_t i = 0; i < files.size(); ++i)
    EXPECT_EQ(verdicts[i], "valid") << files[i];
}
