// The two validated console prompts, and the reading of the sheet's
// file name.
//
// The caller prints its question; a prompt prints only its retry message
// and reads again until the answer is valid. Each read first discards the
// rest of the line the previous answer came from, so only the first answer
// on a line counts. When standard input ends, the run ends (input_ended).
#pragma once

#include <string>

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

// Reads one whole line, without its line feed, into `line`; false when
// standard input had already ended and not one character was read.
bool read_line(std::string& line);
