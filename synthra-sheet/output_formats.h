// The formats synthra-sheet writes, one entry each: the option that
// chooses it, its line of the usage and of the help, what it asks of the
// command line, and how its writer is made. The command line, the help and
// the run all read this table.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "convert.h"

namespace sheet {

// What a format's writer is made with.
struct WriterSettings {
  bool several = false;    // the run has more than one input
  std::string name;        // the character's name (an actor file's)
  std::string_view title;  // a module's title
};

// A value an option takes: as the help shows it, and as the message for
// its absence names it ("option -o needs a file name").
struct OptionArgument {
  std::string_view shown;  // "FILE"; empty for an option that takes none
  std::string_view what;   // "a file name"
};

struct OutputFormat {
  std::string_view option;  // its long option, "json"
  char letter;              // and its short one
  // The file it writes, for a format that names its own; none for those
  // that write to -o or standard output.
  OptionArgument file;
  std::string_view usage;  // its usage line; empty when the line above has it
  std::string_view help;   // its help, one "\n" between lines
  // The format whose option this one's refines ("html" for the cards):
  // given alone, it is refused.
  std::string_view refines;
  // One of the sheet's own formats, which the usage's first line lists and
  // a run that chooses none is pointed at.
  bool basic;
  bool named;          // it prints the character's name, so --name goes with it
  bool actors;         // Foundry VTT actors, which are never nameless
  bool one_character;  // it holds the one character of one input
  std::unique_ptr<Writer> (*make)(const WriterSettings& settings);
};

// Every format, in the order of the help.
std::span<const OutputFormat> output_formats();

// The format of the long option `option`; null when none has it.
const OutputFormat* format_of_option(std::string_view option);

}  // namespace sheet
