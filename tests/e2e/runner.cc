#include "e2e/runner.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void spill(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// The clock as libfaketime reads a frozen absolute time, in UTC.
std::string clock_text(long long clock) {
  const std::time_t t = static_cast<std::time_t>(clock);
  std::tm parts{};
  gmtime_r(&t, &parts);
  char text[64];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

}  // namespace

std::string Outcome::file(const std::string& name) const {
  return slurp(dir + "/" + name);
}

std::vector<std::string> Outcome::files() const {
  std::vector<std::string> names;
  if (DIR* folder = opendir(dir.c_str())) {
    while (dirent* entry = readdir(folder)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(folder);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string fresh_dir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base ? base : "/tmp") + "/e2e.XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

unsigned seed_of(long long clock) {
  return static_cast<unsigned short>(clock);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

Outcome run(const Invocation& how) {
  Outcome result;
  result.dir = how.dir.empty() ? fresh_dir() : how.dir;
  const std::string io = fresh_dir();
  spill(io + "/in", how.input);

  const pid_t child = fork();
  if (child == 0) {
    setpgid(0, 0);
    if (chdir(result.dir.c_str()) != 0) _exit(126);
    const int in = open((io + "/in").c_str(), O_RDONLY);
    const int out = open((io + "/out").c_str(), O_WRONLY | O_CREAT, 0600);
    const int err = open((io + "/err").c_str(), O_WRONLY | O_CREAT, 0600);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    close(in);
    close(out);
    close(err);
    if (how.close_stdout) close(1);
    setenv("TZ", "UTC", 1);
    // libfaketime opens a descriptor of its own, which would take the place
    // of a closed standard output; such runs keep the real clock.
    if (!how.close_stdout) {
      setenv("LD_PRELOAD", FAKETIME_LIB, 1);
      setenv("FAKETIME", clock_text(how.clock).c_str(), 1);
    }
    setenv("ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0", 1);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(how.binary.c_str()));
    for (const std::string& arg : how.args) {
      argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    execv(how.binary.c_str(), argv.data());
    _exit(127);
  }

  int wstatus = 0;
  const long long limit_ms = how.seconds * 1000LL;
  for (long long waited = 0;; waited += 5) {
    if (waitpid(child, &wstatus, WNOHANG) == child) break;
    if (waited >= limit_ms) {
      kill(-child, SIGKILL);
      waitpid(child, &wstatus, 0);
      result.timed_out = true;
      break;
    }
    usleep(5000);
  }
  if (!result.timed_out && WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
  result.out = slurp(io + "/out");
  result.err = slurp(io + "/err");
  std::remove((io + "/in").c_str());
  std::remove((io + "/out").c_str());
  std::remove((io + "/err").c_str());
  rmdir(io.c_str());
  return result;
}
