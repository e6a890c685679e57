#include "stdin_block.h"

#include <unistd.h>

#include <cerrno>

// A console shows the question itself; its answers are typed.
void expect_answer(const Question&) {}

long read_stdin_block(unsigned char* buffer, std::size_t size) {
  ssize_t n;
  do {
    n = read(0, buffer, size);
  } while (n < 0 && errno == EINTR);
  return static_cast<long>(n);
}
