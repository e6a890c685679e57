// A replacement reaches its destination only when it is complete.
#include "replace_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace {

// googletest builds a new fixture for each test, so each one starts with its own TempDir. Names
// passed to the helpers are relative to that folder.
class ReplaceFileTest : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return made / name; }
  void put(const std::string& name, const std::string& text, mode_t mode) {
    std::ofstream(path(name)) << text;
    // The stream creates the file under the process's umask, so the exact mode has to be set
    // afterwards: under umask 077 a 0640 file would otherwise start as 0600.
    chmod(path(name).c_str(), mode);
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path(name));
    std::stringstream text;
    text << in.rdbuf();
    // The stream fails only when the file could not be opened. An empty file sets the failure on
    // `text` instead, so it reads as "" and not as "<missing>".
    return in ? text.str() : "<missing>";
  }
  std::vector<std::string> names() const {
    std::vector<std::string> all;
    // Lists the top level only: sub/real shows up as "sub". A temporary file left in the folder
    // would appear as an extra name.
    for (const auto& entry : std::filesystem::directory_iterator(made.path())) {
      all.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, so the names are sorted to compare with a fixed list.
    std::sort(all.begin(), all.end());
    return all;
  }

  const TempDir made;
};

TEST_F(ReplaceFileTest, AnExistingFileChangesOnlyWhenTheCopyIsCommitted) {
  put("notes", "my notes\n", 0640);
  ReplacingFile out;
  ASSERT_TRUE(open_replacing(out, path("notes").c_str()));
  std::fputs("a sheet\n", out.file);
  // Pushes the text out of the stdio buffer. Without this, a write straight into "notes" could
  // still be waiting in memory and the next check would pass anyway.
  std::fflush(out.file);
  EXPECT_EQ(read("notes"), "my notes\n");
  ASSERT_TRUE(commit_replacing(out));
  EXPECT_EQ(read("notes"), "a sheet\n");
  struct stat st;
  ASSERT_EQ(stat(path("notes").c_str(), &st), 0);
  // The mask drops the file type and keeps the permission, set-id and sticky bits. 0640 differs
  // from the 0644 a new file gets under umask 022, so a mode that was not carried over shows.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(names(), std::vector<std::string>{"notes"});
}

TEST_F(ReplaceFileTest, AnAbandonedCopyLeavesTheOldFileAndNothingElse) {
  put("notes", "my notes\n", 0644);
  ReplacingFile out;
  ASSERT_TRUE(open_replacing(out, path("notes").c_str()));
  std::fputs("half a sheet", out.file);
  abandon_replacing(out);
  EXPECT_EQ(read("notes"), "my notes\n");
  EXPECT_EQ(names(), std::vector<std::string>{"notes"});
}

TEST_F(ReplaceFileTest, ANewFileGetsTheUsualPermissions) {
  // The umask is shared by the whole process and decides a new file's mode, so it is pinned here:
  // 0666 without 022 leaves 0644.
  const mode_t mask = umask(022);
  ReplacingFile out;
  ASSERT_TRUE(open_replacing(out, path("hero").c_str()));
  ASSERT_TRUE(commit_replacing(out));
  umask(mask);
  struct stat st;
  ASSERT_EQ(stat(path("hero").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(ReplaceFileTest, ASymbolicLinkStaysALinkToTheReplacedFile) {
  put("real", "old\n", 0600);
  // A relative link target is resolved from the link's own folder, not from the working directory
  // of the test.
  ASSERT_EQ(symlink("real", path("link").c_str()), 0);
  ReplacingFile out;
  ASSERT_TRUE(open_replacing(out, path("link").c_str()));
  std::fputs("new\n", out.file);
  ASSERT_TRUE(commit_replacing(out));
  struct stat st;
  // lstat describes the link itself, where stat would follow it and report a regular file either
  // way.
  ASSERT_EQ(lstat(path("link").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(read("real"), "new\n");
  EXPECT_EQ(names(), (std::vector<std::string>{"link", "real"}));
}

// A chain of links, each relative to its own folder, is followed to the
// file at its end; every link stays as it was.
TEST_F(ReplaceFileTest, AChainOfTwoLinksReplacesTheFileAtItsEnd) {
  mkdir(path("sub").c_str(), 0700);
  put("sub/real", "old\n", 0600);
  ASSERT_EQ(symlink("real", path("sub/second").c_str()), 0);
  // The two targets start from different folders: "sub/second" from the top one, "real" from sub.
  // Resolving "real" beside "first" would name a file that does not exist.
  ASSERT_EQ(symlink("sub/second", path("first").c_str()), 0);
  ReplacingFile out;
  ASSERT_TRUE(open_replacing(out, path("first").c_str()));
  std::fputs("new\n", out.file);
  ASSERT_TRUE(commit_replacing(out));
  EXPECT_EQ(read("sub/real"), "new\n");
  struct stat st;
  for (const char* link : {"first", "sub/second"}) {
    ASSERT_EQ(lstat(path(link).c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << link;
  }
  // A "real" created by mistake at the top level would be listed here.
  EXPECT_EQ(names(), (std::vector<std::string>{"first", "sub"}));
  // rmdir takes only an empty folder, so the entries of sub go first.
  unlink(path("sub/second").c_str());
  unlink(path("sub/real").c_str());
  rmdir(path("sub").c_str());
}

TEST_F(ReplaceFileTest, NamesThatCannotBeCreatedAreRefusedWithTheirReason) {
  mkdir(path("folder").c_str(), 0700);
  // The long name is a single component of 300 characters, over the 255-byte limit usual on Linux
  // file systems. "folder/" must give the same error as "folder" despite its trailing slash.
  const struct {
    std::string name;
    int error;
  } cases[] = {
      {path("folder"), EISDIR},
      {path("missing/hero"), ENOENT},
      {path(std::string(300, 'x')), ENAMETOOLONG},
      {path("folder/"), EISDIR},
  };
  for (const auto& c : cases) {
    ReplacingFile out;
    // Cleared so that a value left by the previous case cannot satisfy the check.
    errno = 0;
    EXPECT_FALSE(open_replacing(out, c.name.c_str())) << c.name;
    EXPECT_EQ(errno, c.error) << c.name;
  }
  EXPECT_EQ(names(), std::vector<std::string>{"folder"});
}

TEST_F(ReplaceFileTest, ALinkToNoFileYetCreatesThatFile) {
  // "future" does not exist yet, so the link dangles until the commit.
  ASSERT_EQ(symlink("future", path("link").c_str()), 0);
  ReplacingFile out;
  ASSERT_TRUE(open_replacing(out, path("link").c_str()));
  std::fputs("new\n", out.file);
  ASSERT_TRUE(commit_replacing(out));
  EXPECT_EQ(read("future"), "new\n");
  EXPECT_EQ(names(), (std::vector<std::string>{"future", "link"}));
}

TEST_F(ReplaceFileTest, RootReplacingAnotherUsersFileKeepsItsOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file away";
  put("theirs", "old\n", 0640);
  // The owner and group differ from root's own, so a replacement that merely kept its creator's
  // ids would fail the checks below.
  ASSERT_EQ(chown(path("theirs").c_str(), 65534, 65534), 0);
  ReplacingFile out;
  ASSERT_TRUE(open_replacing(out, path("theirs").c_str()));
  ASSERT_TRUE(commit_replacing(out));
  struct stat st;
  ASSERT_EQ(stat(path("theirs").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// The links to a descriptor (/dev/stdout, /dev/fd/N) name an open file,
// whatever that file is: they are written through, never replaced, even
// when the descriptor is open on a regular file.
TEST_F(ReplaceFileTest, DescriptorLinksAreWrittenInPlace) {
  put("open", "old\n", 0644);
  // Read-only is enough: on Linux, opening /dev/fd/N opens the file afresh with its own access
  // mode, so the text is not written through `fd` itself.
  const int fd = open(path("open").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  const std::string number = std::to_string(fd);
  for (const std::string& name : {"/dev/fd/" + number, "/proc/self/fd/" + number}) {
    ReplacingFile out;
    ASSERT_TRUE(open_replacing(out, name.c_str())) << name;
    // An empty `temp` marks a target written in place, and `target` keeps the name as given
    // instead of the path behind the link.
    EXPECT_TRUE(out.temp.empty()) << name;
    EXPECT_EQ(out.target, name);
    std::fputs("new\n", out.file);
    EXPECT_TRUE(commit_replacing(out)) << name;
    EXPECT_EQ(read("open"), "new\n") << name;
  }
  close(fd);
  EXPECT_EQ(names(), std::vector<std::string>{"open"});
}

TEST_F(ReplaceFileTest, AFifoIsWrittenInPlace) {
  ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
  // The reader must come first, because opening a FIFO for writing waits for one. O_NONBLOCK lets
  // this open return while there is no writer.
  const int reader = open(path("fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ReplacingFile out;
  ASSERT_TRUE(open_replacing(out, path("fifo").c_str()));
  EXPECT_TRUE(out.temp.empty());
  std::fputs("a sheet\n", out.file);
  EXPECT_TRUE(commit_replacing(out));
  char got[16] = {};
  // The fixture's own read() hides the system call, hence the `::`. The text is 8 bytes, and the
  // zeroed 16-byte array leaves it terminated for the string comparison.
  EXPECT_EQ(::read(reader, got, sizeof got), 8);
  EXPECT_STREQ(got, "a sheet\n");
  close(reader);
  EXPECT_EQ(names(), std::vector<std::string>{"fifo"});
}

TEST_F(ReplaceFileTest, ADeviceIsWrittenInPlaceAndItsErrorsReported) {
  ReplacingFile out;
  // /dev/full opens normally but fails each write with ENOSPC. The short text can sit in the stdio
  // buffer, so the error may surface only when the commit flushes it.
  ASSERT_TRUE(open_replacing(out, "/dev/full"));
  EXPECT_TRUE(out.temp.empty());
  std::fputs("a sheet\n", out.file);
  errno = 0;
  EXPECT_FALSE(commit_replacing(out));
  EXPECT_EQ(errno, ENOSPC);
  struct stat st;
  // The device node must still exist after the failed commit.
  EXPECT_EQ(stat("/dev/full", &st), 0);
}

}  // namespace
