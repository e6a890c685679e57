// The table of output formats: every format it lists is an option of the
// command line, has its lines in the help and a word in the bash
// completion, and writes its characters; two formats are never chosen
// together.
#include <getopt.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "command_line.h"
#include "synthra-sheet/corpus_suite.h"

namespace {

using sheet::Asked;
using sheet::OutputFormat;

// Reads `args` as synthra-sheet's command line.
Asked read(std::vector<std::string> args, sheet::Request& request,
           std::string& error) {
  // The scan takes the first argument as the program's name, so the real ones must start at the
  // second.
  args.insert(args.begin(), "synthra-sheet");
  std::vector<char*> argv;
  // These pointers lead into the strings of `args`, so `args` may not grow or change from here on.
  // The null pushed after them ends the list, as in main's argv.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  optind = 0;  // a fresh scan for each command line
  return sheet::read_command_line(static_cast<int>(args.size()), argv.data(),
                                  request, error);
}

// The command line that chooses `format` alone.
std::vector<std::string> choosing(const OutputFormat& f) {
  // A format that refines another is only chosen together with it, so the other's option goes
  // first. A format that shows a file also gets a file name, here always "out.zip".
  std::vector<std::string> args;
  if (!f.refines.empty()) args.push_back("--" + std::string(f.refines));
  args.push_back("--" + std::string(f.option));
  if (!f.file.shown.empty()) args.push_back("out.zip");
  return args;
}

TEST(OutputFormats, EachIsChosenByItsOptionsAndShownInTheHelp) {
  const std::string help = sheet::help_text();
  for (const OutputFormat& f : sheet::output_formats()) {
    SCOPED_TRACE(f.option);
    EXPECT_NE(help.find(std::string("  -") + f.letter + ", --" +
                        std::string(f.option)),
              std::string::npos);
    // Only the first line of the format's help is looked for. With no line feed in it, find gives
    // npos and substr takes the whole text.
    EXPECT_NE(help.find(f.help.substr(0, f.help.find('\n'))), std::string::npos);
    for (bool short_form : {false, true}) {
      std::vector<std::string> args = choosing(f);
      // Turns each "--name" of a format into its "-x" form. The lookup runs before the "--" test,
      // so substr(2) is applied to "out.zip" as well; every argument must have at least two
      // characters, or substr would throw.
      if (short_form)
        for (std::string& arg : args)
          if (const OutputFormat* g = sheet::format_of_option(arg.substr(2));
              arg.rfind("--", 0) == 0 && g != nullptr)
            arg = std::string("-") + g->letter;
      sheet::Request request;
      std::string error;
      EXPECT_EQ(read(args, request, error), Asked::run) << error;
      // Compares addresses: the request must point at the entry of the table itself, not at an
      // equal copy.
      EXPECT_EQ(request.format, &f);
    }
  }
}

TEST(OutputFormats, TwoFormatsAreRefusedNamingBoth) {
  for (const OutputFormat& a : sheet::output_formats())
    for (const OutputFormat& b : sheet::output_formats()) {
      // A refining format's command line already holds another format's option, so such formats
      // are left out. Each remaining pair is tried in both orders.
      if (&a == &b || !a.refines.empty() || !b.refines.empty()) continue;
      SCOPED_TRACE(std::string(a.option) + " " + std::string(b.option));
      std::vector<std::string> args = choosing(a);
      for (const std::string& arg : choosing(b)) args.push_back(arg);
      sheet::Request request;
      std::string error;
      EXPECT_EQ(read(args, request, error), Asked::refused);
      EXPECT_EQ(error.rfind("choose ", 0), 0u) << error;
      for (const OutputFormat* f : {&a, &b})
        EXPECT_NE(error.find("--" + std::string(f->option)), std::string::npos)
            << error;
    }
}

TEST(OutputFormats, TheCompletionOffersEveryLongOptionOfTheHelp) {
  std::set<std::string> in_help;
  std::istringstream help(sheet::help_text());
  for (std::string line; std::getline(help, line);)
    if (line.rfind("  -", 0) == 0 && line.find(", --") == 4) {
      // In a line such as "  -x, --name=FILE" the comma is at 4 and the long option starts at 6.
      // The cut at the first "=" or space then leaves "--name", dashes included, as the completion
      // spells it.
      const std::string name = line.substr(6);
      in_help.insert(name.substr(0, name.find_first_of("= ")));
    }
  std::ifstream file(SHEET_COMPLETION_FILE);
  std::stringstream completion;
  completion << file.rdbuf();
  const std::string text = completion.str();
  const std::size_t words = text.find("compgen -W '");
  // This also stops the test when the completion file could not be read, since the text is then
  // empty.
  ASSERT_NE(words, std::string::npos);
  // "compgen -W '" is 12 characters long, so this is the first character of the quoted word list,
  // which runs up to the next quote.
  const std::size_t from = words + 12;
  std::istringstream offered(text.substr(from, text.find('\'', from) - from));
  std::set<std::string> in_completion;
  for (std::string word; offered >> word;) in_completion.insert(word);
  // Equal sets fail both for an option the completion lacks and for one it offers that the help
  // does not show.
  EXPECT_EQ(in_completion, in_help);
  for (const OutputFormat& f : sheet::output_formats())
    EXPECT_EQ(in_completion.count("--" + std::string(f.option)), 1u) << f.option;
}

class OutputFormatWriters : public CorpusSuite {};

TEST_F(OutputFormatWriters, EachWritesTheCharactersOfARun) {
  std::vector<sheet::Character> characters;
  for (const CorpusSheet& s : corpus->sheets) {
    // Two characters let a format that takes several write one after another.
    if (characters.size() == 2) break;
    std::FILE* in = std::fopen(s.path.c_str(), "r");
    ASSERT_NE(in, nullptr);
    std::string error;
    EXPECT_TRUE(sheet::read_input(
        in, s.name, [&](const sheet::Character& c) { characters.push_back(c); },
        error))
        << error;
    std::fclose(in);
  }
  for (const OutputFormat& f : sheet::output_formats()) {
    SCOPED_TRACE(f.option);
    const auto writer = f.make({!f.one_character, "Vex", ""});
    for (const sheet::Character& c : characters) {
      writer->start_input("Vex");
      writer->add(c, "Vex");
      // A format for one character gets only the first; the others get them all, each after its
      // own start_input.
      if (f.one_character) break;
    }
    // The output is measured only after end, so whatever a writer adds at the close is counted.
    writer->end();
    EXPECT_EQ(writer->error(), "");
    EXPECT_GT(writer->pending().size(), 1000u);
  }
}

}  // namespace
