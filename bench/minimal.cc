// The yardstick for the benchmark: a program that does only what a run must
// do at the least. It reads standard input to its end, writes a transcript
// (the bytes a real run printed) to standard output and a sheet (the bytes
// of the file a real run wrote) to a named file, each in one large write.
//
//   minimal TRANSCRIPT SHEET OUTPUT_NAME < answers
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

// The whole content of descriptor `fd`, read in large blocks.
std::string slurp(int fd) {
  std::string data;
  char block[1 << 16];
  for (;;) {
    const ssize_t n = read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return data;
    data.append(block, static_cast<size_t>(n));
  }
}

bool slurp_file(const char* name, std::string& data) {
  const int fd = open(name, O_RDONLY);
  if (fd < 0) return false;
  data = slurp(fd);
  close(fd);
  return true;
}

bool write_all(int fd, const std::string& data) {
  for (size_t done = 0; done < data.size();) {
    const ssize_t n = write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: minimal TRANSCRIPT SHEET OUTPUT_NAME < answers\n",
               stderr);
    return 2;
  }
  std::string transcript, sheet;
  if (!slurp_file(argv[1], transcript) || !slurp_file(argv[2], sheet)) {
    std::perror("minimal");
    return 1;
  }
  const std::string answers = slurp(0);
  const int out = open(argv[3], O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out < 0 || !write_all(1, transcript) || !write_all(out, sheet) ||
      close(out) != 0) {
    std::perror("minimal");
    return 1;
  }
  return 0;
}
