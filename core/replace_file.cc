#include "replace_file.h"

#include <fcntl.h>
#include <limits.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace {

// The signals whose default action ends the run, and that can be caught:
// each removes the unfinished copy first. SIGPIPE and SIGXFSZ come from a
// write to a closed pipe or beyond the file-size limit, in the middle of
// the sheet.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,
                                  SIGTERM, SIGPIPE, SIGXFSZ};

// The unfinished copy of this run, removed when a signal ends the run; it
// counts only while `pending_set` is 1, so a handler never reads a name
// half written. A run writes one replacement at a time.
char pending_copy[PATH_MAX + 1];
volatile std::sig_atomic_t pending_set = 0;

// Whether each copy is synced before its rename, or the caller syncs them
// all later.
bool sync_each_copy = true;

void remove_pending_and_die(int sig) {
  if (pending_set != 0) unlink(pending_copy);
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// Keeps the ending signals away while the copy and its record change, so
// a copy is never created or renamed without the handler knowing it.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int sig : kEndingSignals) sigaddset(&held, sig);
    sigprocmask(SIG_BLOCK, &held, &before_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before_;
};

void install_handlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  struct sigaction action {};
  action.sa_handler = remove_pending_and_die;
  sigfillset(&action.sa_mask);
  for (int sig : kEndingSignals) {
    struct sigaction old;
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_DFL) {
      sigaction(sig, &action, nullptr);
    }
  }
}

// Records `temp` as the pending copy; called with the signals held.
void remember_pending(const std::string& temp) {
  if (temp.size() >= sizeof pending_copy) return;
  std::memcpy(pending_copy, temp.c_str(), temp.size() + 1);
  pending_set = 1;
}

void forget_pending() { pending_set = 0; }

// The folder part of `path`, with its slash ("" for the current folder).
std::string folder_of(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// True when the link `path` lives in /proc, where /dev/stdout and
// /dev/fd/N lead: such a link names an open file, not a place, and what it
// reads is no name a copy could be renamed to.
bool is_descriptor_link(const std::string& path) {
  struct statfs fs;
  const std::string folder = folder_of(path);
  return statfs(folder.empty() ? "." : folder.c_str(), &fs) == 0 &&
         fs.f_type == PROC_SUPER_MAGIC;
}

// The file a path finally names once its links are followed.
struct Destination {
  std::string target;     // the path written
  bool in_place = false;  // a descriptor link: written through as it stands
  bool exists = false;    // the file is there, and `st` holds its status
  struct stat st {};
};

// Follows symbolic links from `path` to the file they finally name, which
// need not exist yet; false with errno set when the path cannot be
// followed. A descriptor link met on the way is written through as it
// stands. The status of the file reached is kept in `to`, so it is never
// asked for twice.
bool resolve_links(const char* path, Destination& to) {
  to.target = path;
  for (int depth = 0; depth < 40; ++depth) {
    if (lstat(to.target.c_str(), &to.st) != 0) return errno == ENOENT;
    if (!S_ISLNK(to.st.st_mode)) {
      to.exists = true;
      return true;
    }
    if (is_descriptor_link(to.target)) {
      to.target = path;
      to.in_place = true;
      to.exists = stat(path, &to.st) == 0;
      return to.exists || errno == ENOENT;
    }
    char link[PATH_MAX];
    const ssize_t n = readlink(to.target.c_str(), link, sizeof link);
    if (n < 0) return false;
    if (n == static_cast<ssize_t>(sizeof link)) {
      errno = ENAMETOOLONG;
      return false;
    }
    const std::string next(link, static_cast<std::size_t>(n));
    to.target = next.front() == '/' ? next : folder_of(to.target) + next;
  }
  errno = ELOOP;
  return false;
}

mode_t new_file_mode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Gives the copy the owner, group and permission bits of the file it
// replaces, as far as this run may; a copy that cannot take them is still
// a good sheet, so failures are ignored.
void take_over(int fd, const struct stat& old) {
  if (fchown(fd, old.st_uid, old.st_gid) != 0 &&
      fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
    // The copy keeps this run's own owner and group.
  }
  fchmod(fd, old.st_mode & 07777);
}

// Opens `path` for writing where it stands.
bool open_in_place(ReplacingFile& out, const std::string& path) {
  out.file = std::fopen(path.c_str(), "w");
  out.target = path;
  return out.file != nullptr;
}

}  // namespace

bool open_replacing(ReplacingFile& out, const char* path) {
  out = ReplacingFile{};
  Destination to;
  if (!resolve_links(path, to)) return false;
  const std::string& target = to.target;
  const struct stat& st = to.st;
  const bool exists = to.exists;
  if ((exists && S_ISDIR(st.st_mode)) || target.empty() ||
      target.back() == '/') {
    errno = EISDIR;
    return false;
  }
  if (to.in_place || (exists && !S_ISREG(st.st_mode))) {
    return open_in_place(out, target);
  }
  if (exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    return false;
  }
  install_handlers();
  std::string temp = folder_of(target) + ".partial-XXXXXX";
  SignalsHeld held;
  const int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  remember_pending(temp);
  if (exists) {
    take_over(fd, st);
  } else {
    fchmod(fd, new_file_mode());
  }
  std::FILE* file = fdopen(fd, "w");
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
  } else if (!out.temp.empty() && sync_each_copy &&
             fsync(fileno(out.file)) != 0) {
    error = errno;
  }
  if (std::fclose(out.file) != 0 && error == 0) error = errno;
  out.file = nullptr;
  if (!out.temp.empty()) {
    SignalsHeld held;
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
    SignalsHeld held;
    unlink(out.temp.c_str());
    forget_pending();
    out.temp.clear();
  }
}

void defer_disk_sync() { sync_each_copy = false; }
