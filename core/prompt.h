// The two validated console prompts, and the reading of the sheet's
// file name.
//
// The caller prints its question; a prompt prints only its retry message
// and reads again until the answer is valid. Each read first discards the
// rest of the line the previous answer came from, so only the first answer
// on a line counts. When standard input ends, the run ends (input_ended).
#pragma once

#include <cstddef>
#include <string>

#include "stdin_block.h"

// True for the six white-space characters: space, tab, LF, CR, VT, FF.
bool is_space(int c);

// Reads one answer character, which is one of the characters of `mask`.
char checkchar(const char* mask);

// Reads a whole number from `min` to `max`.
int checknum(int min, int max);

// Removes every white-space character from `string` in place.
char* stripspc(char* string);

// Discards the rest of the line the last answer was read from, if any.
void discard_pending();

// Forgets all buffered input, as for a new standard input.
void reset_input();

// Where the answers come from: the question each read answers is told to
// `expect`, and `read` gives the next block of input (0 once it has ended).
struct AnswerSource {
  void (*expect)(const Question& question);
  long (*read)(unsigned char* buffer, std::size_t size);
};

// Makes `source` give the answers from now on, in place of the platform's
// standard input (an automatic player answers so); a source of nulls gives
// standard input back.
void use_answers(AnswerSource source);

// Reads one whole line, without its line feed, into `line`; false when
// standard input had already ended and not one character was read.
bool read_line(std::string& line);
