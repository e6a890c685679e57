#include "replace_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

// The unfinished copy of this run, removed when a signal ends the run.
// A run writes one replacement at a time.
char pending_copy[PATH_MAX + 1];

void remove_pending_and_die(int sig) {
  if (pending_copy[0] != '\0') unlink(pending_copy);
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void remember_pending(const std::string& temp) {
  static bool handlers_installed = false;
  if (!handlers_installed) {
    for (int sig : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) {
      struct sigaction old;
      if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler != SIG_IGN) {
        std::signal(sig, remove_pending_and_die);
      }
    }
    handlers_installed = true;
  }
  if (temp.size() < sizeof pending_copy) {
    std::memcpy(pending_copy, temp.c_str(), temp.size() + 1);
  }
}

void forget_pending() { pending_copy[0] = '\0'; }

// The folder part of `path`, with its slash ("" for the current folder).
std::string folder_of(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Follows symbolic links from `path` to the file they finally name, which
// need not exist yet; false with errno set when the path cannot be followed.
bool resolve_links(const char* path, std::string& target) {
  target = path;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st;
    if (lstat(target.c_str(), &st) != 0) return errno == ENOENT;
    if (!S_ISLNK(st.st_mode)) return true;
    char link[PATH_MAX];
    const ssize_t n = readlink(target.c_str(), link, sizeof link);
    if (n < 0) return false;
    if (n == static_cast<ssize_t>(sizeof link)) {
      errno = ENAMETOOLONG;
      return false;
    }
    const std::string to(link, static_cast<std::size_t>(n));
    target = to.front() == '/' ? to : folder_of(target) + to;
  }
  errno = ELOOP;
  return false;
}

mode_t new_file_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool open_replacing(ReplacingFile& out, const char* path) {
  out = ReplacingFile{};
  std::string target;
  if (!resolve_links(path, target)) return false;
  struct stat st;
  const bool exists = stat(target.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) return false;
  if ((exists && S_ISDIR(st.st_mode)) || target.empty() ||
      target.back() == '/') {
    errno = EISDIR;
    return false;
  }
  if (exists && !S_ISREG(st.st_mode)) {
    out.file = std::fopen(target.c_str(), "w");
    out.target = target;
    return out.file != nullptr;
  }
  if (exists && access(target.c_str(), W_OK) != 0) return false;
  std::string temp = folder_of(target) + ".partial-XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  remember_pending(temp);
  const mode_t mode = exists ? (st.st_mode & 07777) : new_file_mode();
  std::FILE* file = fchmod(fd, mode) == 0 ? fdopen(fd, "w") : nullptr;
  if (file == nullptr) {
    const int error = errno;
    close(fd);
    unlink(temp.c_str());
    forget_pending();
    errno = error;
    return false;
  }
  out.file = file;
  out.target = target;
  out.temp = temp;
  return true;
}

bool commit_replacing(ReplacingFile& out) {
  int error = 0;
  if (std::fflush(out.file) != 0) {
    error = errno;
  } else if (std::ferror(out.file)) {
    error = EIO;
  } else if (!out.temp.empty() && fsync(fileno(out.file)) != 0) {
    error = errno;
  }
  if (std::fclose(out.file) != 0 && error == 0) error = errno;
  out.file = nullptr;
  if (!out.temp.empty()) {
    if (error == 0 && std::rename(out.temp.c_str(), out.target.c_str()) != 0) {
      error = errno;
    }
    if (error != 0) unlink(out.temp.c_str());
    forget_pending();
    out.temp.clear();
  }
  errno = error;
  return error == 0;
}

void abandon_replacing(ReplacingFile& out) {
  if (out.file != nullptr) std::fclose(out.file);
  out.file = nullptr;
  if (!out.temp.empty()) {
    unlink(out.temp.c_str());
    forget_pending();
    out.temp.clear();
  }
}
