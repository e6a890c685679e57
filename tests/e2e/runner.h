// Runs synthra or fateline as a user would: scripted standard input, a
// frozen clock, a fresh working folder, and a time limit. The runner
// removes every folder it made.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

struct Outcome {
  std::string out;    // standard output
  std::string err;    // standard error
  int status = -1;    // exit status, or -1 when killed or signalled
  bool timed_out = false;
  // What the working folder held when the program ended: each name and,
  // for a file, its contents.
  std::map<std::string, std::string> folder;
  // The contents of a file the program wrote in its folder, or "<missing>".
  std::string file(const std::string& name) const;
  // The names in the folder, sorted.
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
  std::string dir;                 // working folder; when empty, a new one
                                   // that is removed after the run
  bool close_stdout = false;       // start with standard output closed
                                   // (such a run keeps the real clock)
};

// Runs the program and waits for it, killing it when the limit passes.
Outcome run(const Invocation& how);

// Each name in the folder `dir` and, for a file, its contents.
std::map<std::string, std::string> snapshot(const std::string& dir);

// The lines of a text, without their line feeds.
std::vector<std::string> lines_of(const std::string& text);
