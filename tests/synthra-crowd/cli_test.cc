// synthra-crowd run as a game master runs it: what it refuses, with one
// line and the status it ends with, and what it leaves behind.
#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "crowd_fixture.h"
#include "e2e/runner.h"

namespace {

// Paths in `args`, such as few.txt or missing/npcs, are relative, so they resolve inside `folder`,
// the directory the program is run in.
Outcome crowd(const std::string& folder, std::vector<std::string> args) {
  Invocation how(SYNTHRA_CROWD_BIN, std::move(args));
  how.dir = folder;
  how.seconds = 60;
  return run(how);
}

TEST(CrowdCommandLine, RefusesBadInputWithOneLineAndWritesNothing) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string says;  // part of the one error line
  };
  // Status 2 goes with a command line refused for its own words or numbers, status 1 with one
  // whose files, names or folder cannot be used. Limits are tried from just outside: 0 and 65537
  // for a COUNT of 1 to 65536. The clock 253402300800 is refused as a value, while 253402300799
  // gets past that check and is refused because the second member's clock would go beyond it.
  const Case cases[] = {
      {{}, 2, "COUNT is missing"},
      {{"0"}, 2, "COUNT '0' is not a whole number from 1 to 65536"},
      {{"65537"}, 2, "COUNT '65537'"},
      {{"six"}, 2, "COUNT 'six'"},
      {{"1.5"}, 2, "COUNT '1.5'"},
      {{"-3"}, 2, "unknown option -3"},
      {{"3", "4"}, 2, "one COUNT"},
      {{"--role", "Wizard", "3"}, 2, "no role 'Wizard'; the roles are Rocker, Cult Leader,"},
      {{"--role", "Solo", "-p", "fateline", "3"}, 2, "fateline's histories have no role"},
      {{"--natures", "-p", "fateline", "3"}, 2, "no role and no natures"},
      {{"--program", "synthro", "3"}, 2, "neither synthra nor fateline"},
      {{"--age", "15", "3"}, 2, "--age: '15'"},
      {{"--age", "29", "3"}, 2, "--age: '29'"},
      {{"--age", "22-20", "3"}, 2, "--age: '22-20'"},
      {{"--age", "20-", "3"}, 2, "--age: '20-'"},
      {{"--clock", "-1", "3"}, 2, "--clock: '-1'"},
      {{"--clock", "253402300800", "3"}, 2, "--clock: '253402300800'"},
      {{"--clock", "253402300799", "2"}, 2, "the last member's clock would pass"},
      {{"--clock", "soon", "3"}, 2, "--clock: 'soon'"},
      {{"--colour", "3"}, 2, "unknown option '--colour'"},
      {{"-o"}, 2, "needs a value"},
      {{"-o", "missing/npcs", "3"}, 1, "cannot make missing/npcs: No such file or directory"},
      {{"-o", "taken", "3"}, 1, "taken holds files already"},
      {{"--names", "nobody.txt", "3"}, 1, "nobody.txt: No such file or directory"},
      {{"--names", "few.txt", "3"}, 1, "few.txt: holds 2 names for a crowd of 3"},
      {{"--names", "twice.txt", "2"}, 1, "twice.txt: line 2: a name given twice"},
      {{"--names", "slash.txt", "1"}, 1, "slash.txt: line 1: a slash in a name"},
      {{"--names", "clash.txt", "2"}, 1, "clash.txt: the name crowd.tsv gives a file name"},
      {{"--names", "module.txt", "--foundry", "2"}, 1,
       "module.txt: the name foundry-module.zip gives a file name"},
      {{"-o", "\xe6\x9d\xb1\xe4\xba\xac", "--foundry", "2"}, 1,
       "gives the Foundry VTT module no id: name it with a letter or digit"},
  };
  for (const Case& c : cases) {
    // A fresh folder for each case, so that nothing one run leaves can change the outcome of the
    // next.
    TempDir work;
    std::filesystem::create_directory(work / "taken");
    write_file(work / "taken/keep", "mine");
    // A blank line is no name: these three lines count as 2 names, one short of the crowd of 3.
    write_file(work / "few.txt", "Razor\n\nVex\n");
    write_file(work / "twice.txt", "Mama Lu\nMama-Lu\n");
    write_file(work / "slash.txt", "a/b\n");
    write_file(work / "clash.txt", "crowd.tsv\nVex\n");
    write_file(work / "module.txt", "foundry-module.zip\nVex\n");
    // Taken once the prepared files are in place, so that they too must come through the run
    // unchanged.
    const auto before = snapshot(work.path());
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    const Outcome got = crowd(work.path(), c.args);
    EXPECT_EQ(got.status, c.status) << shown;
    const std::vector<std::string> lines = lines_of(got.err);
    // This check ends the test when it fails, because lines[0] and lines.back() below need at
    // least one line.
    ASSERT_FALSE(lines.empty()) << shown;
    EXPECT_NE(lines[0].find("synthra-crowd: "), std::string::npos) << shown;
    EXPECT_NE(lines[0].find(c.says), std::string::npos) << shown << "\n" << got.err;
    // A status of 2 brings a second line, the pointer to --help; a status of 1 has the message
    // alone.
    EXPECT_EQ(lines.size(), c.status == 2 ? 2u : 1u) << got.err;
    if (c.status == 2) {
      EXPECT_EQ(lines.back(), "Try 'synthra-crowd --help'.");
    }
    EXPECT_EQ(got.out, "") << shown;
    EXPECT_EQ(snapshot(work.path()), before) << shown;
    EXPECT_EQ(snapshot(work / "taken"), (std::map<std::string, std::string>{{"keep", "mine"}}));
  }
}

TEST(CrowdCommandLine, HelpAndVersion) {
  TempDir work;
  const Outcome help = crowd(work.path(), {"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--output", "--program", "--age", "--role", "--natures", "--clock",
                             "--names", "--cards", "--json", "--foundry", "--version"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  // The version is compared whole, the help only by the option names it must mention, so its
  // wording can change freely.
  const Outcome version = crowd(work.path(), {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "synthra-crowd 3.0\n");
}

// What a run in `folder` writes on its standard error when that is a
// terminal (a pseudo-terminal that passes bytes as they are), once it ends.
std::string on_a_terminal(const std::string& folder, std::vector<std::string> args) {
  int master = -1, slave = -1;
  termios raw{};
  // Raw mode turns off output processing; otherwise the terminal would turn each "\n" into "\r\n"
  // and the text would not match byte for byte.
  cfmakeraw(&raw);
  if (openpty(&master, &slave, nullptr, &raw, nullptr) != 0) return "(no pseudo-terminal)";
  const pid_t child = fork();
  // In the child only standard error is the terminal. Standard input and output go to /dev/null,
  // so nothing printed there can mix with the text read back.
  if (child == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(slave, 2);
    std::vector<char*> argv{const_cast<char*>(SYNTHRA_CROWD_BIN)};
    for (std::string& arg : args) argv.push_back(arg.data());
    // execv finds the end of the arguments by this null pointer. The others point into `args`,
    // which must not change before the call.
    argv.push_back(nullptr);
    if (chdir(folder.c_str()) == 0) execv(SYNTHRA_CROWD_BIN, argv.data());
    // Reached only when chdir or execv failed. _exit leaves without running the test program's
    // exit handlers or flushing its copied stdio buffers.
    _exit(127);
  }
  // The terminal stays open here until the run ends, so that what it wrote
  // is all still there to read.
  int status = -1;
  // Nothing reads the terminal before the child has ended, so all it writes must fit in the
  // terminal's buffer, or this wait would never return. The short progress lines do.
  waitpid(child, &status, 0);
  close(slave);
  // With no writer left, a read must not wait for more: the loop below stops at the first read
  // that gives no bytes, whether by end or by error.
  fcntl(master, F_SETFL, O_NONBLOCK);
  std::string got;
  char buffer[512];
  for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;)
    got.append(buffer, static_cast<std::size_t>(n));
  close(master);
  // The prefix makes a failed run differ from any expected text while still showing what it wrote.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? got : "(the run failed) " + got;
}

TEST(CrowdCommandLine, CountsTheMembersMadeOnATerminalOnly) {
  TempDir work;
  // The two runs write to different folders, as a folder that already holds files is refused. Here
  // standard error is no terminal, so it must stay empty.
  const Outcome piped = crowd(work.path(), {"-o", "piped", "--clock", "1800000000", "20"});
  ASSERT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.err, "");
  // Every sixteenth member and the last, each count over the one before,
  // the line's start left for whatever follows it.
  EXPECT_EQ(on_a_terminal(work.path(), {"-o", "shown", "--clock", "1800000000", "20"}),
            "synthra-crowd: 16/20 members\rsynthra-crowd: 20/20 members\n");
}

TEST(CrowdCommandLine, NamesFromAFileAndTheDefaultFolder) {
  TempDir work;
  // Spaces and tabs around a name are dropped and the blank line skipped. Four names serve a crowd
  // of three, so Ghost goes unused.
  write_file(work / "names.txt", "  Mama Lu\n\nRazor\t\nVex\nGhost\n");
  const Outcome got = crowd(work.path(), {"--names", "names.txt", "--clock", "1800000000", "3"});
  ASSERT_EQ(got.status, 0) << got.err;
  // Without -o the folder is named after the clock: crowd-1800000000.
  const std::string tsv = contents_of(work / "crowd-1800000000/crowd.tsv");
  const std::vector<std::string> lines = lines_of(tsv);
  // A header and three members.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].substr(0, lines[1].find('\t')), "Mama Lu");
  // The last column is the member's file name, here with the space of "Mama Lu" made a hyphen.
  EXPECT_EQ(lines[1].substr(lines[1].rfind('\t') + 1), "Mama-Lu");
  EXPECT_EQ(lines[2].substr(0, lines[2].find('\t')), "Razor");
  EXPECT_EQ(lines[3].substr(0, lines[3].find('\t')), "Vex");
  for (const char* file : {"Mama-Lu", "Mama-Lu.answers", "Razor", "Vex.answers"}) {
    EXPECT_TRUE(std::filesystem::exists(work / ("crowd-1800000000/" + std::string(file)))) << file;
  }
}

TEST(CrowdCommandLine, AFileThatCannotBeWrittenEndsTheRunListingNoMember) {
  // The shell sets the limit and then replaces itself with the program, which keeps both the limit
  // and the ignored signal. After -c and its script, the first argument becomes $0, here the
  // program, and the rest become "$@".
  TempDir work;
  // A file-size limit of a few blocks: the first sheet cannot be written
  // whole (the signal it would send is ignored, so the write fails).
  Invocation how("/bin/sh",
                 {"-c", "trap '' XFSZ; ulimit -f 2; exec \"$0\" \"$@\"", SYNTHRA_CROWD_BIN,
                  "-o", "npcs", "--clock", "1800000000", "--cards", "5"});
  how.dir = work.path();
  const Outcome got = run(how);
  EXPECT_EQ(got.status, 1);
  const std::vector<std::string> lines = lines_of(got.err);
  ASSERT_EQ(lines.size(), 1u) << got.err;
  EXPECT_NE(lines[0].find("synthra-crowd: cannot write "), std::string::npos) << got.err;
  EXPECT_NE(lines[0].find("File too large"), std::string::npos) << got.err;
  // Nothing half written is left, and no list of members.
  for (const auto& [name, text] : snapshot(work / "npcs")) {
    EXPECT_EQ(name.find(".partial"), std::string::npos) << name;
    // The run asked for cards too, yet neither the list nor the cards page may exist when a sheet
    // has failed.
    EXPECT_NE(name, "crowd.tsv");
    EXPECT_NE(name, "cards.html");
  }
}

}  // namespace
