// The crowd's promise: each member's answers, replayed through the console
// program at the member's clock in an empty folder, write the member's
// sheet again byte for byte, and no answer of them is ever refused.
#include <string>
#include <vector>

#include "crowd_fixture.h"
#include "e2e/runner.h"
#include "role_names.h"

namespace {

// Makes three crowds with the crowd program, reads the crowd.tsv that lists the members of each,
// and runs every listed member again on its console program. The member's answers file is the
// replay's standard input and the listed clock its time, so the list, the answers and the sheets
// are checked against one another. The fields stay text as they stand in the list; only the clock
// is turned into a number, for the replay.
struct ListedMember {
  std::string name, program, clock, age, role, file;
};

// The members crowd.tsv lists, under its header line.
std::vector<ListedMember> listed_members(const std::string& tsv) {
  std::vector<ListedMember> members;
  const std::vector<std::string> lines = lines_of(tsv);
  EXPECT_FALSE(lines.empty());
  // EXPECT_FALSE reports but goes on, and ASSERT_FALSE cannot stand in a function that returns a
  // value, so this return keeps lines[0] from being read in an empty list.
  if (lines.empty()) return members;
  EXPECT_EQ(lines[0], "name\tprogram\tclock\tage\trole\tfile");
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (std::size_t tab; (tab = lines[i].find('\t', at)) != std::string::npos; at = tab + 1) {
      fields.push_back(lines[i].substr(at, tab - at));
    }
    // No tab follows the last field, so the loop leaves it over: five tabs give five fields in the
    // loop and the sixth here.
    fields.push_back(lines[i].substr(at));
    EXPECT_EQ(fields.size(), 6u) << lines[i];
    // A malformed row is left out, which also makes the list too short for the caller's check of
    // its size.
    if (fields.size() == 6) {
      members.push_back({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
    }
  }
  return members;
}

TEST(CrowdReplay, EveryMemberReplaysOnTheConsoleToTheSameSheet) {
  struct Crowd {
    std::vector<std::string> args;
    std::size_t members;
  };
  const Crowd crowds[] = {
      {{"--clock", "1900000000", "150"}, 150},
      {{"--clock", "1900050000", "--natures", "150"}, 150},
      {{"--clock", "1900100000", "--program", "fateline", "300"}, 300},
  };
  for (const Crowd& crowd : crowds) {
    TempDir work;
    // The folder name is relative to making.dir, so each crowd lands in a temporary folder of its
    // own.
    std::vector<std::string> args = {"-o", "npcs"};
    args.insert(args.end(), crowd.args.begin(), crowd.args.end());
    Invocation making(SYNTHRA_CROWD_BIN, args);
    making.dir = work.path();
    making.seconds = 120;
    const Outcome made = run(making);
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_EQ(made.err, "");
    EXPECT_EQ(made.out, "");
    const std::vector<ListedMember> members = listed_members(contents_of(work / "npcs/crowd.tsv"));
    ASSERT_EQ(members.size(), crowd.members);
    for (const ListedMember& member : members) {
      const bool synthra = member.program == "synthra";
      // Fateline is told the age as its argument; synthra gets no arguments.
      Invocation replay(synthra ? SYNTHRA_BIN : FATELINE_BIN,
                        synthra ? std::vector<std::string>{} : std::vector<std::string>{member.age},
                        contents_of(work / ("npcs/" + member.file + ".answers")),
                        std::stoll(member.clock));
      const Outcome again = run(replay);
      ASSERT_EQ(again.status, 0) << member.name << ": " << again.err;
      EXPECT_EQ(again.files(), std::vector<std::string>{member.file}) << member.name;
      ASSERT_EQ(again.file(member.file), contents_of(work / ("npcs/" + member.file)))
          << member.name << " at " << member.clock;
      ASSERT_EQ(refusal_in(again.out), "") << member.name;
      if (synthra) {
        // The list names the role the sheet gives, on one line.
        const std::string sheet = again.file(member.file);
        const std::string label = "Your role                 :  ";
        const std::size_t at = sheet.find(label) + label.size();
        EXPECT_EQ(role_in_one_line(sheet.substr(at, sheet.find('\n', at) - at)), member.role);
      }
    }
  }
}

}  // namespace
