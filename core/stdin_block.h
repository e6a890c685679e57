// Where the prompts' standard input comes from, one block at a time, and
// what they wait for.
//
// The console build reads file descriptor 0 and needs nothing told
// (stdin_block.cc); a build that has no such descriptor to wait on (the web
// page) gives core its own definitions in place of those (CORE_PLATFORM in
// core/CMakeLists.txt), and can offer the answers a question takes.
#pragma once

#include <cstddef>

// What the reads that follow answer: one character of `letters`, a whole
// number from `min` to `max`, or a whole line.
struct Question {
  enum class Kind { letters, number, line };
  Kind kind = Kind::line;
  const char* letters = "";
  int min = 0;
  int max = 0;
};

// Tells the platform the question the next reads answer, each time it is
// asked (a retry asks it again).
void expect_answer(const Question& question);

// Reads the next block of standard input into `buffer`, waiting until at
// least one byte has come; 0 once the input has ended, negative on error.
long read_stdin_block(unsigned char* buffer, std::size_t size);
