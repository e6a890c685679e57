// Fuzz target for the console prompts: any bytes on standard input, then a
// tail of valid answers, so every prompt finds its answer and the run never
// reaches the end of input (which would end the process).
//
// Each input is read by one checkchar, one checknum and one read_line, as a
// dialogue reads a letter, a number and a file name; the first two bytes
// pick the mask and the range from small tables. The target checks what
// the functions promise: the letter is one of the mask, the number lies in
// its range, the line holds no line feed, and stripspc leaves no white
// space behind and keeps every other byte in order.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "prompt.h"

namespace {

constexpr const char* kMasks[] = {"yn", "er", "st", "ls", "fbc", "fbcls"};

struct Range {
  int min;
  int max;
};
constexpr Range kRanges[] = {{0, 10},  {16, 28},        {2, 10},
                             {0, 110}, {-5, 5},         {7, 7},
                             {1, 100}, {INT_MIN, INT_MAX}, {INT_MAX, INT_MAX}};

template <typename T, size_t N>
constexpr size_t count(const T (&)[N]) {
  return N;
}

void check(bool promise, const char* what) {
  if (!promise) {
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
  }
}

// Makes `text` the whole of standard input, read from its start.
void feed(const std::string& text) {
  const int fd = memfd_create("prompt_fuzz", 0);
  check(fd >= 0, "memfd_create");
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    check(n > 0, "write to the input file");
    done += static_cast<size_t>(n);
  }
  check(lseek(fd, 0, SEEK_SET) == 0, "rewind the input file");
  check(dup2(fd, 0) == 0, "dup2 onto standard input");
  close(fd);
  reset_input();
}

}  // namespace

// The prompts print their retry messages; they go nowhere.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const int null_fd = open("/dev/null", O_WRONLY);
  if (null_fd >= 0) {
    dup2(null_fd, 1);
    close(null_fd);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const char* mask = kMasks[data[0] % count(kMasks)];
  const Range range = kRanges[data[1] % count(kRanges)];
  std::string input(reinterpret_cast<const char*>(data) + 2, size - 2);
  input += "\n";
  input += mask[0];
  input += "\n" + std::to_string(range.min) + "\n";
  feed(input);

  const char answer = checkchar(mask);
  check(answer != '\0' && std::strchr(mask, answer) != nullptr,
        "checkchar returns one of the mask's characters");

  const int number = checknum(range.min, range.max);
  check(range.min <= number && number <= range.max,
        "checknum returns a number in its range");

  std::string line;
  if (read_line(line)) {
    check(line.find('\n') == std::string::npos,
          "read_line returns a line without its line feed");
    std::string stripped = line;
    stripped.resize(std::strlen(stripspc(stripped.data())));
    // The six white-space characters go; every other byte up to the
    // first NUL stays, bytes above 0x7F included.
    const std::string white = " \t\n\r\v\f";
    std::string expected;
    for (char c : line.substr(0, line.find('\0'))) {
      if (white.find(c) == std::string::npos) expected += c;
    }
    check(stripped == expected,
          "stripspc removes the white space and keeps the rest in order");
  }
  std::fflush(stdout);
  return 0;
}
