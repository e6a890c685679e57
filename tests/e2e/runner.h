// Runs synthra or fateline as a user would: scripted standard input, a
// frozen clock, a fresh working folder, and a time limit.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct Outcome {
  std::string out;    // standard output
  std::string err;    // standard error
  int status = -1;    // exit status, or -1 when killed or signalled
  bool timed_out = false;
  std::string dir;    // the working folder the program ran in
  // The contents of a file the program wrote in its folder, or "<missing>".
  std::string file(const std::string& name) const;
  // The names of the files in the folder, sorted.
  std::vector<std::string> files() const;
};

struct Invocation {
  Invocation(std::string binary_, std::vector<std::string> args_ = {},
             std::string input_ = "", long long clock_ = 1000000000)
      : binary(std::move(binary_)), args(std::move(args_)),
        input(std::move(input_)), clock(clock_) {}
  std::string binary;              // SYNTHRA_BIN or FATELINE_BIN
  std::vector<std::string> args;   // command-line arguments
  std::string input;               // standard input, whole
  long long clock;                 // the frozen calendar time, in seconds
  int seconds = 20;                // time limit
  std::string dir;                 // working folder; a new one when empty
  bool close_stdout = false;       // start with standard output closed
                                   // (such a run keeps the real clock)
};

// Runs the program and waits for it, killing it when the limit passes.
Outcome run(const Invocation& how);

// The seed a run under the frozen clock `clock` uses.
unsigned seed_of(long long clock);

// A clock whose seed makes `predicate(seed)` true, searching upwards from
// `from`; the predicate may srand and roll dice in-process to look ahead.
template <class Predicate>
long long find_clock(Predicate predicate, long long from = 1000000000) {
  for (long long clock = from; clock < from + 65536; ++clock) {
    if (predicate(seed_of(clock))) return clock;
  }
  return -1;
}

// The lines of a text, without their line feeds.
std::vector<std::string> lines_of(const std::string& text);

// A new empty folder under the system's temporary folder.
std::string fresh_dir();
