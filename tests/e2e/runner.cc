/*
 * Starts a program as a separate process with files in place of its three standard streams, polls
 * until it ends or runs out of time, and gathers its output, exit status and folder into an
 * Outcome. The stream files live in a temporary folder apart from the working folder, so they
 * never show up among the program's own files. Results are read only after the process has been
 * reaped, and before the temporary folders go out of scope.
 */
#include "e2e/runner.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include "temp_dir.h"

namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // The same marker that Outcome::file returns for an unknown name, so a comparison with expected
  // text fails readably.
  if (!in) return "<missing>";
  std::ostringstream text;
  // Inserting an empty file sets the stream's fail bit, but str() still returns the empty text
  // that is wanted.
  text << in.rdbuf();
  return text.str();
}


// The clock as libfaketime reads a frozen absolute time, in UTC.
std::string clock_text(long long clock) {
  const std::time_t t = static_cast<std::time_t>(clock);
  std::tm parts{};
  // Broken down in UTC to match the TZ=UTC given to the program: 1000000000 becomes 2001-09-09
  // 01:46:40.
  gmtime_r(&t, &parts);
  char text[64];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

}  // namespace

std::map<std::string, std::string> snapshot(const std::string& dir) {
  std::map<std::string, std::string> folder;
  // A folder that cannot be opened yields an empty map. readdir promises no order; the map's keys
  // supply the sorting that files() relies on.
  if (DIR* listing = opendir(dir.c_str())) {
    while (dirent* entry = readdir(listing)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") folder[name] = slurp(dir + "/" + name);
    }
    closedir(listing);
  }
  return folder;
}

extern char** environ;

std::string Outcome::file(const std::string& name) const {
  const auto found = folder.find(name);
  return found == folder.end() ? "<missing>" : found->second;
}

std::vector<std::string> Outcome::files() const {
  std::vector<std::string> names;
  for (const auto& entry : folder) names.push_back(entry.first);
  return names;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A last piece without a line feed counts as a line, but a closing line feed adds none: "a" and
  // "a\n" both give one line, and "" gives none.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

Outcome run(const Invocation& how) {
  Outcome result;
  const TempDir io;
  const TempDir own;
  const std::string dir = how.dir.empty() ? own.path() : how.dir;
  write_file(io / "in", how.input);

  // The program's environment: ours, with the clock frozen and the time
  // zone fixed. libfaketime opens a descriptor of its own, which would take
  // the place of a closed standard output; such runs keep the real clock.
  std::vector<std::string> env_text;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    // Inherited values of these four are dropped so that none appears twice beside the ones set
    // below.
    if (text.rfind("TZ=", 0) != 0 && text.rfind("LD_PRELOAD=", 0) != 0 &&
        text.rfind("FAKETIME=", 0) != 0 && text.rfind("ASAN_OPTIONS=", 0) != 0) {
      env_text.push_back(text);
    }
  }
  env_text.push_back("TZ=UTC");
  // AddressSanitizer otherwise refuses to start when a preloaded library comes ahead of its
  // runtime.
  env_text.push_back("ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0");
  if (!how.close_stdout) {
    env_text.push_back(std::string("LD_PRELOAD=") + FAKETIME_LIB);
    env_text.push_back("FAKETIME=" + clock_text(how.clock));
  }
  std::vector<char*> envp;
  // The pointers refer into env_text, so it must be complete before this loop and stay unchanged
  // until the spawn; the same holds for arg_text.
  for (std::string& text : env_text) envp.push_back(text.data());
  envp.push_back(nullptr);
  std::vector<std::string> arg_text{how.binary};
  arg_text.insert(arg_text.end(), how.args.begin(), how.args.end());
  std::vector<char*> argv;
  for (std::string& text : arg_text) argv.push_back(text.data());
  argv.push_back(nullptr);

  // posix_spawn, not fork: safe from a test with threads, and cheap even
  // when the test itself carries a sanitizer's large mappings.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawn_file_actions_addopen(&actions, 0, (io / "in").c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, (io / "out").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, (io / "err").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // File actions run in the order they were added. Closing after the open leaves an empty out
  // file, so result.out is "" and not the missing marker.
  if (how.close_stdout) posix_spawn_file_actions_addclose(&actions, 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  // Group 0 makes the child the leader of a new group numbered like its own process, which lets
  // the kill below reach its descendants too.
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t child = -1;
  const int failed = posix_spawn(&child, how.binary.c_str(), &actions,
                                 &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (failed != 0) std::abort();

  int wstatus = 0;
  const long long limit_ms = how.seconds * 1000LL;
  // Counts the 5 ms sleeps, not real time: 20 seconds are 4000 sleeps. The child is polled before
  // the limit is tested, so one that ended during the last sleep is not called late.
  for (long long waited = 0;; waited += 5) {
    if (waitpid(child, &wstatus, WNOHANG) == child) break;
    if (waited >= limit_ms) {
      kill(-child, SIGKILL);
      // Blocks until the killed child is reaped, so it is no longer writing when its files are
      // read.
      waitpid(child, &wstatus, 0);
      result.timed_out = true;
      break;
    }
    usleep(5000);
  }
  if (!result.timed_out && WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
  result.out = slurp(io / "out");
  result.err = slurp(io / "err");
  result.folder = snapshot(dir);
  return result;
}
