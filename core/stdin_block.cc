#include "stdin_block.h"

#include <unistd.h>

#include <cerrno>

long read_stdin_block(unsigned char* buffer, std::size_t size) {
  ssize_t n;
  do {
    n = read(0, buffer, size);
  } while (n < 0 && errno == EINTR);
  return static_cast<long>(n);
}
