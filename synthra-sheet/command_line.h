// synthra-sheet's command line: its options, read by getopt_long from the
// table of output formats and the few other options, and its help.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "output_formats.h"

namespace sheet {

// What a run is asked to do.
struct Request {
  const OutputFormat* format = nullptr;
  const char* output = nullptr;  // -o FILE, or the file the format names
  const char* name = nullptr;    // --name
  const char* title = nullptr;   // --title
  std::vector<std::string> inputs;
};

// Why a format of one character refuses a run of several, on the command
// line or once an input turns out to hold more than one.
inline constexpr std::string_view kOneCharacter =
    "a Foundry VTT actor file holds one character: give one input of one";

// How reading the command line ended.
enum class Asked { run, help, version, refused };

// Reads the command line into `request`. A usage error is `refused`, with
// its message (without the program's name) in `error`.
Asked read_command_line(int argc, char** argv, Request& request,
                        std::string& error);

// The usage lines and the help, as --help prints them.
std::string help_text();

}  // namespace sheet
