// synthra-crowd's command line: what crowd to make, where, and what to
// write beside the members' sheets.
#pragma once

#include <string>
#include <vector>

#include "member.h"

// The latest clock a crowd may use: the last second of the year 9999, the
// last a four-digit date can name.
inline constexpr long long kLatestClock = 253402300799LL;

// The most members a crowd may have: one for each seed the clock gives.
inline constexpr int kMostMembers = 65536;

struct CrowdOptions {
  int count = 0;
  CrowdProgram program = CrowdProgram::synthra;
  int youngest = 16;
  int oldest = 28;
  std::vector<int> roles;      // empty: any
  bool natures = false;
  long long clock = -1;        // -1: now
  std::string folder;          // empty: crowd-CLOCK
  std::string names_file;      // empty: our handles
  std::vector<std::string> outputs;  // the names of the outputs asked for
};

// How a command line ended: a crowd to make, a help or version shown, or a
// usage error already reported (status 2).
enum class Parsed { run, done, usage_error };

// Reads the command line into `options`; prints --help or --version, or
// one line for a usage error and the line that points to --help.
Parsed parse_options(int argc, char** argv, CrowdOptions& options);
