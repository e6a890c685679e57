// A sheet cut short, at any byte, is refused on the line where it stops,
// unless what is left is itself a whole sheet: the sheet of a younger
// character, its last year whole. Sheets joined one after the other read
// as they were written, blank lines between them or a byte-order mark
// before each.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "convert.h"
#include "synthra-sheet/corpus_suite.h"
#include "synthra-sheet/sheet_tool.h"
#include "tables.h"
#include "text_sheet.h"

namespace {

class CutSheet : public CorpusSuite {};

struct Read {
  bool ok = false;
  std::string text;   // the sheets read, written back
  std::string error;  // else the one message
};

// Reads `input` as synthra-sheet reads an input named "in".
Read read(std::string input) {
  Read r;
  std::FILE* stream = fmemopen(input.data(), input.size(), "r");
  if (stream == nullptr) return r;
  r.ok = sheet::read_input(
      stream, "in", [&](const sheet::Character& c) { sheet::write_text(c, r.text); },
      r.error);
  std::fclose(stream);
  return r;
}

// A whole sheet a cut sheet may be: the text up to `end`, and the line
// ends that close it where the cut took them.
struct WholeEnd {
  std::size_t end;
  std::string closing;
};

// The places where a sheet may be cut and still be a whole sheet: the end
// of each year (and its end), where the next year begins. A fateline sheet
// of age 16 ends in its family, and an editor may have taken the empty line
// that closes it: so a fateline sheet cut after any sibling's line is one,
// as nothing on it tells how many siblings there were. A synthra sheet
// of age 16 ends in its psychic categories, three letters each: one cut
// after any category holds fewer.
std::vector<WholeEnd> whole_ends(const std::string& sheet, bool synthra) {
  std::vector<WholeEnd> ends = {{sheet.size(), ""}};
  for (std::size_t at = sheet.find("\n\n"); at != std::string::npos;
       at = sheet.find("\n\n", at + 1))
    if (sheet.compare(at + 2, 9, "Fateline ") == 0) ends.push_back({at + 2, ""});
  for (std::size_t at = sheet.find("\nSibling #"); !synthra && at != std::string::npos;
       at = sheet.find("\nSibling #", at + 1))
    ends.push_back({at + 1, "\n"});
  const std::string psycat = "\nPsyCat = ";
  const std::size_t code = sheet.find(psycat);
  if (code != std::string::npos)
    for (std::size_t at = code + psycat.size() + 3; sheet[at] != '\n'; at += 3)
      ends.push_back({at, "\n\n"});
  return ends;
}

// The number of lines of `text`, a last one without its line feed counted.
long lines_in(const std::string& text) {
  long n = 0;
  for (char c : text) n += c == '\n';
  return n + (!text.empty() && text.back() != '\n');
}

// Every cut point of a few sheets of each kind: a sheet with a person in
// its last year, one that ends in a stroke of luck or a disaster, a
// synthra sheet of long names, a were-wolf's, one without years and one
// with seven siblings.
TEST_F(CutSheet, EveryCutIsRefusedOnItsLastLineOrIsAWholeSheet) {
  ASSERT_TRUE(corpus->problems.empty()) << corpus->problems.front();
  int swept = 0;
  for (std::size_t k = 0; k < corpus->sheets.size(); k += 5) {
    const CorpusSheet& s = corpus->sheets[k];
    SCOPED_TRACE(s.name);
    ++swept;
    const std::vector<WholeEnd> ends = whole_ends(s.text, s.synthra);
    for (std::size_t cut = 1; cut < s.text.size(); ++cut) {
      const std::string input = s.text.substr(0, cut);
      const Read r = read(input);
      if (!r.ok) {
        // "in:N: ...", N the last line read or the one after it.
        const long n = lines_in(input);
        const bool here = r.error.starts_with("in:" + std::to_string(n) + ": ") ||
                          r.error.starts_with("in:" + std::to_string(n + 1) + ": ");
        ASSERT_TRUE(here) << cut << ": " << r.error;
        ASSERT_EQ(r.error.find('\n'), std::string::npos) << r.error;
        continue;
      }
      // What was read is the sheet up to one of its whole ends, the cut
      // having lost no more than the line ends after it.
      bool at_end = false;
      for (const WholeEnd& e : ends)
        at_end = at_end || (r.text == s.text.substr(0, e.end) + e.closing &&
                            e.end >= cut && e.end - cut <= 2);
      ASSERT_TRUE(at_end) << "cut at byte " << cut << " read as a whole sheet: ..."
                          << input.substr(input.size() > 60 ? input.size() - 60 : 0);
    }
  }
  EXPECT_GE(swept, 10);
}

// The command line's word for a cut sheet: one line, status 1, no output.
TEST_F(CutSheet, ACutSheetWritesNothingAndEndsWithStatusOne) {
  const CorpusSheet& s = corpus->sheets.front();
  for (const char* format : {"--text", "--json", "--html"}) {
    const Outcome o = sheet_tool({format, "-"}, s.text.substr(0, s.text.size() - 12));
    EXPECT_EQ(o.status, 1) << format;
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err.find("synthra-sheet: standard input:"), 0u) << o.err;
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
  }
}

// A fateline sheet up to its years: the corpus's first, of any age.
std::string before_years(const Corpus& corpus) {
  for (const CorpusSheet& s : corpus.sheets)
    if (!s.synthra && s.text.find("Fateline 16:  ") != std::string::npos)
      return s.text.substr(0, s.text.find("Fateline 16:  "));
  return "";
}

// The lines of a person met, the last cut to `last` bytes of its value.
std::string person(std::size_t last = std::string::npos) {
  std::string lines = std::string("Sex (Change if desired)   :  Male\n") +
                      "Their role                :  " + roles[0] + "\n";
  const char* const values[sheet::kLookLines] = {
      clothes[0],  hairstyle[0], affectations[0], ethnicity[0], per_trait[0],
      val_person[0], val_idea[0], feel_people[0],  val_thing[0]};
  for (int i = 0; i < sheet::kLookLines; ++i)
    lines += std::string(sheet::kLookLabels[i]) +
             (i + 1 < sheet::kLookLines ? std::string(values[i]) + "\n"
                                        : std::string(values[i]).substr(0, last));
  return lines;
}

// The text without its last `n` bytes.
std::string less(const std::string& text, std::size_t n) {
  return text.substr(0, text.size() - n);
}

// The last year of a sheet, cut in every way that leaves it short of what
// its event holds, and ended in the ways an editor saves a whole year.
TEST_F(CutSheet, AYearCutShortOfItsEventIsRefusedWhereItStops) {
  const std::string base = before_years(*corpus);
  ASSERT_FALSE(base.empty());
  const long first = lines_in(base) + 1;  // the year's heading line
  const std::string disaster_year = std::string("Fateline 16:  Disaster Strikes\n") +
                                    disaster[0] + "\nYou lost some eb in a bad deal\n" +
                                    gonna_do[0];
  const std::string friend_year =
      std::string("Fateline 16:  Made a friend\n") + buddy[0] + "\n";
  const std::string cut_inside = "the sheet is cut short: its last line has no line end and is not whole";
  const struct {
    const char* what;
    std::string year;
    long line;            // the line named, from the year's heading; 0: read
    std::string message;  // after "in:N: "
  } cases[] = {
      {"a disaster's reaction cut inside", less(disaster_year, 3), 4, cut_inside},
      {"a disaster's reaction whole, no line feed", disaster_year, 0, ""},
      {"a disaster's reaction whole, its CR kept", disaster_year + "\r", 0, ""},
      {"a disaster without its reaction",
       less(disaster_year, std::string(gonna_do[0]).size()), 4,
       "the sheet is cut short: a year of \"Disaster Strikes\" holds 4 event lines"},
      {"a heading cut inside", "Fateline 16:  Happy lo", 1, cut_inside},
      {"the next year's first line cut", "Fateline 16:  Nothing happened this year\n\nFat", 3,
       cut_inside},
      {"the next year's age cut", "Fateline 16:  Nothing happened this year\n\nFateline 1", 3,
       cut_inside},
      {"a heading whole, no line feed", "Fateline 16:  Happy love affair", 0, ""},
      {"a friend without the person met", friend_year, 3,
       "the sheet is cut short: a year of \"Made a friend\" holds 2 event lines "
       "and the person met"},
      {"an enemy after its first line",
       std::string("Fateline 16:  Made an enemy\n") + enemy[0] + "\n", 3,
       "the sheet is cut short: a year of \"Made an enemy\" holds 5 event lines "
       "and the person met"},
      {"the person met cut inside their last value", friend_year + person(3), 13,
       cut_inside},
      {"the person met whole, no line feed", friend_year + person(), 0, ""},
      {"a windfall of two lines", std::string("Fateline 16:  You get lucky\n") + lucky[1] + "\n",
       0, ""},
      {"a connection without its place",
       std::string("Fateline 16:  You get lucky\n") + lucky[0] + "\n", 3,
       "the sheet is cut short: a year of \"You get lucky\" holds 3 event lines"},
      // A year whose event is none of the history's, as a game master may
      // write one: whole where a line end shows it is.
      {"an event of the game master's", "Fateline 16:  Met a dragon\n", 0, ""},
      {"an event of the game master's, no line feed", "Fateline 16:  Met a dragon", 0,
       cut_inside},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Read r = read(base + c.year);
    if (c.message.empty()) {
      ASSERT_TRUE(r.ok) << r.error;
      std::string year = c.year;
      while (!year.empty() && (year.back() == '\n' || year.back() == '\r')) year.pop_back();
      EXPECT_EQ(r.text, base + year + "\n\n");
      continue;
    }
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "in:" + std::to_string(first + (c.line ? c.line - 1 : 0)) + ": " +
                           c.message);
  }
}

// Sheets joined one after the other, as `cat a b` joins two files.
TEST_F(CutSheet, JoinedSheetsReadAsTheyWereWritten) {
  const std::string a = before_years(*corpus) + "Fateline 16:  " + "Nothing happened this year\n\n";
  const std::string b = corpus->sheets.back().text;
  const std::string bom = "\xEF\xBB\xBF";
  const struct {
    const char* what;
    std::string input;
  } cases[] = {
      {"as written", a + b},
      {"blank lines between", a + "\n\n" + b},
      {"blank lines of spaces and CRs between", a + " \t\r\n\r\n" + b},
      {"a byte-order mark before the second", a + bom + b},
      {"one before each", bom + a + bom + b},
      {"blank lines, then a byte-order mark", a + "\n\n" + bom + b},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Read r = read(c.input);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.text, a + b);
  }
  // Inside a sheet a byte-order mark is no sheet text.
  const std::size_t year = a.find("Fateline 16:  ");
  ASSERT_NE(year, std::string::npos);
  EXPECT_FALSE(read(a.substr(0, year) + bom + a.substr(year)).ok);
}

}  // namespace
