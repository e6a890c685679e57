// A file that already has the sheet's name is replaced only by a complete
// sheet: a run cut after the name, by the end of input, a write error or a
// signal, leaves it exactly as it was and leaves no other file behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "e2e/runner.h"
#include "e2e/script.h"
#include "e2e/sheet_check.h"
#include "temp_dir.h"

namespace {

const std::string kNotes = "my notes, not a sheet\n";
const std::string kSkillNames = "Output long or short skill names? (l/s) ";
const std::string kFatelinePrompt = "Please enter output file name: ";

// A folder for one run, removed with all it holds when the test ends.
struct Folder {
  TempDir made;
  std::string path = made.path();
  ~Folder() {
    std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
      if (entry.is_directory() && !entry.is_symlink()) {
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
      }
    }
  }
  Folder() = default;
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  std::string at(const std::string& name) const { return path + "/" + name; }
  void put(const std::string& name, const std::string& text, mode_t mode) const {
    FILE* file = std::fopen(at(name).c_str(), "w");
    std::fputs(text.c_str(), file);
    std::fclose(file);
    chmod(at(name).c_str(), mode);
  }
  mode_t mode(const std::string& name) const {
    struct stat st{};
    stat(at(name).c_str(), &st);
    return st.st_mode & 07777;
  }
};

// `binary` run with `args` in `dir` under a file-size limit of one block,
// so the sheet cannot be written; SIGXFSZ is ignored when `ignored`, and
// the write then fails, else the signal ends the run. The dialogue, longer
// than the limit, goes to /dev/null.
Invocation size_limited(const std::string& binary, std::vector<std::string> args,
                        const std::string& input, bool ignored, const Folder& dir) {
  std::vector<std::string> wrapped = {
      "-c",
      std::string("ulimit -f 1; ") + (ignored ? "trap '' XFSZ; " : "") +
          "exec \"$0\" \"$@\" >/dev/null",
      binary};
  wrapped.insert(wrapped.end(), args.begin(), args.end());
  Invocation how("/bin/sh", wrapped, input);
  how.dir = dir.path;
  return how;
}

}  // namespace

TEST(ExistingSheetFile, ACutAfterTheNameLeavesItExactlyAsItWas) {
  const std::string synthra_input =
      script::typical_up_to_the_name() + "notes.txt\n";
  const struct {
    const char* what;
    bool limited, ignored;
    std::string binary;
    std::vector<std::string> args;
    std::string input;
    int status;
    const char* message;  // part of the one line on standard error
  } cases[] = {
      {"synthra, end of input at the skill-name prompt", false, false,
       SYNTHRA_BIN, {}, synthra_input, 1, "standard input ended"},
      {"synthra, a write error", true, true, SYNTHRA_BIN, {},
       synthra_input + "s\n", 1, "cannot write notes.txt: File too large"},
      {"fateline, a write error", true, true, FATELINE_BIN, {"28"},
       "notes.txt\n", 1, "cannot write notes.txt: File too large"},
      {"synthra, ended by SIGXFSZ", true, false, SYNTHRA_BIN, {},
       synthra_input + "s\n", -1, nullptr},
      {"fateline, ended by SIGXFSZ", true, false, FATELINE_BIN, {"28"},
       "notes.txt\n", -1, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Folder dir;
    dir.put("notes.txt", kNotes, 0640);
    Invocation how(c.binary, c.args, c.input);
    how.dir = dir.path;
    const Outcome r = run(c.limited ? size_limited(c.binary, c.args, c.input,
                                                   c.ignored, dir)
                                    : how);
    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(r.status, c.status);
    if (c.message != nullptr) {
      const std::vector<std::string> err = lines_of(r.err);
      ASSERT_EQ(err.size(), 1u) << r.err;
      EXPECT_NE(err[0].find(c.message), std::string::npos) << err[0];
    }
    if (!c.limited) {
      EXPECT_EQ(r.out.substr(r.out.size() - kSkillNames.size()), kSkillNames);
    }
    EXPECT_EQ(r.files(), std::vector<std::string>{"notes.txt"});
    EXPECT_EQ(r.file("notes.txt"), kNotes);
    EXPECT_EQ(dir.mode("notes.txt"), 0640u);
  }
}

TEST(ExistingSheetFile, ACompleteSheetTakesItsPlaceAndItsPermissions) {
  Folder dir;
  dir.put("notes.txt", kNotes, 0604);
  Invocation how(FATELINE_BIN, {"20"}, "notes.txt\n");
  how.dir = dir.path;
  const Outcome r = run(how);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.files(), std::vector<std::string>{"notes.txt"});
  SheetFacts facts;
  EXPECT_TRUE(check_fateline_sheet(r.file("notes.txt"), facts).empty());
  EXPECT_EQ(dir.mode("notes.txt"), 0604u);
}

TEST(ExistingSheetFile, ASymbolicLinkIsFollowedAndStaysALink) {
  const struct {
    const char* what;
    std::string binary;
    std::vector<std::string> args;
    std::string input;
    bool complete;
    bool chain;  // the name is a link to the link
  } cases[] = {
      {"a cut run", SYNTHRA_BIN, {},
       script::typical_up_to_the_name() + "link\n", false, false},
      {"a complete run", FATELINE_BIN, {"20"}, "link\n", true, false},
      {"a complete run through a chain of two links", FATELINE_BIN, {"20"}, "chain\n", true,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Folder dir;
    dir.put("notes.txt", kNotes, 0600);
    ASSERT_EQ(symlink("notes.txt", dir.at("link").c_str()), 0);
    if (c.chain) {
      ASSERT_EQ(symlink("link", dir.at("chain").c_str()), 0);
    }
    Invocation how(c.binary, c.args, c.input);
    how.dir = dir.path;
    const Outcome r = run(how);
    EXPECT_EQ(r.status, c.complete ? 0 : 1);
    std::vector<std::string> names = {"link", "notes.txt"};
    if (c.chain) names.insert(names.begin(), "chain");
    EXPECT_EQ(r.files(), names);
    struct stat st{};
    for (const std::string& link : names) {
      if (link == "notes.txt") continue;
      ASSERT_EQ(lstat(dir.at(link).c_str(), &st), 0);
      EXPECT_TRUE(S_ISLNK(st.st_mode)) << link;
    }
    if (c.complete) {
      SheetFacts facts;
      EXPECT_TRUE(check_fateline_sheet(r.file("notes.txt"), facts).empty());
      EXPECT_EQ(dir.mode("notes.txt"), 0600u);
    } else {
      EXPECT_EQ(r.file("notes.txt"), kNotes);
    }
  }
}

// A folder where no file can be created refuses the name at the prompt,
// even for a file there that could be written: writing it in place could
// not keep it whole. Root is not held back by permissions, so as root the
// program runs as the user nobody.
TEST(ExistingSheetFile, AReadOnlyFolderIsRefusedAtThePrompt) {
  const bool root = geteuid() == 0;
  if (root && access("/usr/bin/setpriv", X_OK) != 0) {
    GTEST_SKIP() << "running as root and setpriv (util-linux) is missing to "
                    "run the program as an ordinary user";
  }
  for (const std::string name : {"ro/notes.txt", "ro/new"}) {
    SCOPED_TRACE(name);
    Folder dir;
    mkdir(dir.at("ro").c_str(), 0755);
    dir.put("ro/notes.txt", kNotes, 0666);
    chmod(dir.at("ro").c_str(), 0555);
    chmod(dir.path.c_str(), 0755);
    Invocation how(FATELINE_BIN, {"20"}, name + "\n");
    if (root) {
      // The frozen clock's shared memory would belong to root: this
      // dialogue rolls no dice, so the program keeps the real clock.
      how = Invocation("/usr/bin/env",
                       {"-u", "LD_PRELOAD", "-u", "FAKETIME_SHARED",
                        "/usr/bin/setpriv", "--reuid=65534", "--regid=65534",
                        "--clear-groups", FATELINE_BIN, "20"},
                       name + "\n");
    }
    how.dir = dir.path;
    const Outcome r = run(how);
    EXPECT_EQ(r.status, 1) << r.err;
    const std::string expected = kFatelinePrompt + "Cannot create file " + name +
                                 ": Permission denied\n" + kFatelinePrompt;
    ASSERT_GE(r.out.size(), expected.size()) << r.err;
    EXPECT_EQ(r.out.substr(r.out.size() - expected.size()), expected);
    const auto inside = snapshot(dir.at("ro"));
    EXPECT_EQ(inside, (std::map<std::string, std::string>{{"notes.txt", kNotes}}));
  }
}

// Devices are written in place, and a cut run never removes them.
TEST(ExistingSheetFile, ADeviceSurvivesACutRun) {
  for (const char* device : {"/dev/full", "/dev/stdout", "/dev/null"}) {
    SCOPED_TRACE(device);
    struct stat before{};
    ASSERT_EQ(lstat(device, &before), 0);
    Folder dir;
    Invocation how(SYNTHRA_BIN, {},
                   script::typical_up_to_the_name() + device + "\n");
    how.dir = dir.path;
    const Outcome r = run(how);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(lines_of(r.err).size(), 1u);
    EXPECT_TRUE(r.files().empty());
    struct stat after{};
    ASSERT_EQ(lstat(device, &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
  }
}

// A name is its characters less white space; a NUL byte is no white space.
// Fewer than two characters give the default name silently, whatever they
// are; a longer name holding a NUL is refused and shown with ^@.
TEST(SheetFileName, NulBytesInATypedName) {
  using namespace std::string_literals;
  const struct {
    std::string typed;
    const char* shown;  // in the refusal; null when the default is taken
  } cases[] = {
      {"\0"s, nullptr},
      {" \0\t \r"s, nullptr},
      {"a\0"s, "a^@"},
      {" \0\t\0 \r"s, "^@^@"},
      {"\0x\0"s, "^@x^@"},
      {"ab\0"s, "ab^@"},
      {"\0a b\0c"s, "^@ab^@c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown ? c.shown : "default");
    Folder dir;
    Invocation how(FATELINE_BIN, {"20"}, c.typed + "\nhero\n");
    how.dir = dir.path;
    const Outcome r = run(how);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const std::string tail =
        c.shown == nullptr
            ? kFatelinePrompt
            : kFatelinePrompt + "Cannot create file " + c.shown +
                  ": a file name cannot hold a NUL character\n" + kFatelinePrompt;
    ASSERT_GE(r.out.size(), tail.size());
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
    EXPECT_EQ(r.files(), std::vector<std::string>{c.shown ? "hero" : "lifefile"});
  }
}

namespace {

// A program started with its standard input and output on pipes, for a
// test that talks to it while it runs.
struct Live {
  pid_t pid = -1;
  int in = -1;   // the program's standard input
  int out = -1;  // the program's standard output
  std::string seen;

  Live(const std::string& binary, std::vector<std::string> args,
       const std::string& dir) {
    int to[2], from[2];
    if (pipe(to) != 0 || pipe(from) != 0) std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_adddup2(&actions, to[0], 0);
    posix_spawn_file_actions_adddup2(&actions, from[1], 1);
    for (int fd : {to[0], to[1], from[0], from[1]}) {
      posix_spawn_file_actions_addclose(&actions, fd);
    }
    std::vector<std::string> text{binary};
    text.insert(text.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& t : text) argv.push_back(t.data());
    argv.push_back(nullptr);
    std::string preload = std::string("LD_PRELOAD=") + FAKETIME_LIB;
    std::string clock = "FAKETIME=2001-09-09 01:46:40";
    std::string tz = "TZ=UTC";
    std::string asan = "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0";
    char* envp[] = {preload.data(), clock.data(), tz.data(), asan.data(), nullptr};
    if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp) != 0) {
      std::abort();
    }
    posix_spawn_file_actions_destroy(&actions);
    close(to[0]);
    close(from[1]);
    in = to[1];
    out = from[0];
  }
  ~Live() {
    if (in >= 0) close(in);
    close(out);
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
  Live(const Live&) = delete;
  Live& operator=(const Live&) = delete;

  void type(const std::string& text) const {
    ASSERT_EQ(write(in, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  void end_input() {
    close(in);
    in = -1;
  }
  // Reads what the program prints until it ends with `tail` or ends
  // itself; false when neither comes within ten seconds.
  bool read_until(const std::string& tail) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < limit) {
      if (!tail.empty() && seen.size() >= tail.size() &&
          seen.compare(seen.size() - tail.size(), tail.size(), tail) == 0) {
        return true;
      }
      pollfd ready{out, POLLIN, 0};
      if (poll(&ready, 1, 100) <= 0) continue;
      char block[4096];
      const ssize_t n = read(out, block, sizeof block);
      if (n <= 0) return tail.empty();
      seen.append(block, static_cast<size_t>(n));
    }
    return false;
  }
  // Waits for the end of the program; its wait status.
  int wait_end() {
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    return status;
  }
};

}  // namespace

TEST(ExistingSheetFile, CtrlCAtTheSkillNamePromptLeavesItAsItWas) {
  Folder dir;
  dir.put("notes.txt", kNotes, 0640);
  Live synthra(SYNTHRA_BIN, {}, dir.path);
  synthra.type(script::typical_up_to_the_name() + "notes.txt\n");
  ASSERT_TRUE(synthra.read_until(kSkillNames)) << synthra.seen;
  // The unfinished sheet sits beside the file while the prompt waits.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path),
                          std::filesystem::directory_iterator()),
            2);
  kill(synthra.pid, SIGINT);
  const int status = synthra.wait_end();
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
  Outcome left;
  left.folder = snapshot(dir.path);
  EXPECT_EQ(left.files(), std::vector<std::string>{"notes.txt"});
  EXPECT_EQ(left.file("notes.txt"), kNotes);
}

// /dev/stdout leads through a descriptor link to the program's own output:
// the sheet follows the dialogue there.
TEST(ExistingSheetFile, DevStdoutOnAPipeGetsTheSheet) {
  Folder dir;
  Live fateline(FATELINE_BIN, {"20"}, dir.path);
  fateline.type("/dev/stdout\n");
  fateline.end_input();
  ASSERT_TRUE(fateline.read_until("")) << fateline.seen;
  const int status = fateline.wait_end();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << fateline.seen;
  const size_t at = fateline.seen.find(kFatelinePrompt);
  ASSERT_NE(at, std::string::npos);
  SheetFacts facts;
  EXPECT_TRUE(check_fateline_sheet(fateline.seen.substr(at + kFatelinePrompt.size()), facts)
                  .empty())
      << fateline.seen;
  Outcome left;
  left.folder = snapshot(dir.path);
  EXPECT_TRUE(left.files().empty());
}
