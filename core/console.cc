/*
 * Holds the state a run's end depends on: the name for messages, whether output was closed, and
 * the sheet to abandon. console_start fills the first two, so it must run before either ending,
 * fail_run or console_finish, reads them.
 */
#include "console.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "replace_file.h"

namespace {

const char* program_name = "";
bool stdout_was_closed = false;
ReplacingFile* guarded_sheet = nullptr;

// Opens /dev/null on a closed standard descriptor; true when it was closed.
bool hold_open(int fd) {
  if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) return false;
  const int null_fd = open("/dev/null", O_RDWR);
  // open() returns the lowest free descriptor, so taking 0, 1 and 2 in order normally yields fd
  // itself, which must then stay open.
  if (null_fd != fd && null_fd >= 0) {
    dup2(null_fd, fd);
    close(null_fd);
  }
  return true;
}

}  // namespace

void console_start(const char* program) {
  program_name = program;
  hold_open(0);
  stdout_was_closed = hold_open(1);
  hold_open(2);
  std::setvbuf(stdout, nullptr, _IOFBF, BUFSIZ);
}

void fail_run(const char* message) {
  std::fflush(stdout);
  if (guarded_sheet != nullptr) {
    abandon_replacing(*guarded_sheet);
    guarded_sheet = nullptr;
  }
  std::fprintf(stderr, "%s: %s\n", program_name, message);
  std::exit(1);
}

void input_ended() {
  fail_run("standard input ended before an answer was given");
}

void guard_sheet(ReplacingFile* sheet) { guarded_sheet = sheet; }

void release_sheet() { guarded_sheet = nullptr; }

bool standard_output_closed() { return stdout_was_closed; }

int console_finish() {
  const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
  // Writes to /dev/null succeed, so a clean flush proves nothing when output began closed; the
  // flag decides.
  if (written && !stdout_was_closed) return 0;
  const char* reason =
      stdout_was_closed ? "standard output is closed" : std::strerror(errno);
  std::fprintf(stderr, "%s: cannot write standard output: %s\n", program_name,
               reason);
  return 1;
}
