#include "prompt.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "console.h"
#include "stdin_block.h"

namespace {

// Standard input, read in blocks; standard output is flushed before each
// block is read, so every question is visible before the program waits.
unsigned char input[1 << 16];
size_t input_pos = 0;
size_t input_len = 0;
bool input_over = false;

// True while the line of the last answer has not been read to its end.
bool pending = false;

AnswerSource answers{nullptr, nullptr};

void expect(const Question& question) {
  if (answers.expect != nullptr) {
    answers.expect(question);
  } else {
    expect_answer(question);
  }
}

int get() {
  if (input_pos == input_len) {
    if (input_over) return EOF;
    std::fflush(stdout);
    const long n = answers.read != nullptr ? answers.read(input, sizeof input)
                                           : read_stdin_block(input, sizeof input);
    if (n <= 0) {
      input_over = true;
      return EOF;
    }
    input_pos = 0;
    input_len = static_cast<size_t>(n);
  }
  return input[input_pos++];
}

// Puts back the character that get() returned last.
void unget() { --input_pos; }

bool is_digit(int c) { return c >= '0' && c <= '9'; }

// Discards what the last answer left, then skips white space and returns
// the first other character.
int next_answer_char() {
  discard_pending();
  int c;
  do {
    c = get();
  } while (c != EOF && is_space(c));
  if (c == EOF) input_ended();
  pending = true;
  return c;
}

// Reads the digits that follow `c`; false when there are none or the value
// lies beyond the range of an int.
bool read_number(int c, int& value) {
  bool negative = false;
  if (c == '+' || c == '-') {
    negative = c == '-';
    c = get();
  }
  if (!is_digit(c)) {
    if (c != EOF) unget();
    return false;
  }
  long long magnitude = 0;
  bool too_large = false;
  for (; is_digit(c); c = get()) {
    if (magnitude <= LLONG_MAX / 10 - 9) {
      magnitude = magnitude * 10 + (c - '0');
    } else {
      too_large = true;
    }
  }
  if (c != EOF) unget();
  const long long signed_value = negative ? -magnitude : magnitude;
  if (too_large || signed_value < INT_MIN || signed_value > INT_MAX) {
    return false;
  }
  value = static_cast<int>(signed_value);
  return true;
}

}  // namespace

void use_answers(AnswerSource source) { answers = source; }

void reset_input() {
  input_pos = input_len = 0;
  input_over = false;
  pending = false;
}

bool is_space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' ||
         c == '\f';
}

void discard_pending() {
  if (!pending) return;
  int c;
  do {
    c = get();
  } while (c != EOF && c != '\n');
  pending = false;
}

char checkchar(const char* mask) {
  for (;;) {
    expect({.kind = Question::Kind::letters, .letters = mask});
    const int c = next_answer_char();
    if (c != '\0' && std::strchr(mask, c) != nullptr) {
      return static_cast<char>(c);
    }
    std::printf("Invalid input -- not one of %s  Retry: ", mask);
  }
}

int checknum(int min, int max) {
  for (;;) {
    expect({.kind = Question::Kind::number, .min = min, .max = max});
    int value = 0;
    if (read_number(next_answer_char(), value) && min <= value &&
        value <= max) {
      return value;
    }
    std::printf("Number out of range.  Min = %d, Max = %d.  Retry: ", min,
                max);
  }
}

char* stripspc(char* string) {
  char* to = string;
  for (const char* from = string; *from != '\0'; ++from) {
    if (!is_space(static_cast<unsigned char>(*from))) *to++ = *from;
  }
  *to = '\0';
  return string;
}

bool read_line(std::string& line) {
  expect({.kind = Question::Kind::line});
  discard_pending();
  line.clear();
  int c = get();
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = get()) {
    line.push_back(static_cast<char>(c));
  }
  return true;
}
