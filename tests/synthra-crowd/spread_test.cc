// A crowd is varied where it may be and holds to what it was asked for:
// both ways of making statistics, the natures only when asked, every role
// that can be asked for, the ages asked for.
#include <cstdio>
#include <set>
#include <string>

#include "crowd_fixture.h"
#include "tables.h"

namespace {

using CrowdSpread = CrowdFolder;

// The lines a sheet prints for each nature the character has.
constexpr const char* kNatureLines[] = {
    "You are a vampire.\n", "You are a lycanthrope.\n", "You are a were-wolf.\n",
    "You have psychic powers.\n"};

TEST_F(CrowdSpread, ThousandMembersWithNaturesUseEveryMethodAndNature) {
  PlayerBrief brief;
  brief.natures = true;
  std::set<std::string> methods;  // the first two answers: e or r, s or t
  std::set<std::string> natures;
  for (long long clock = 5000; clock < 6000; ++clock) {
    const Member member = play(CrowdProgram::synthra, brief, clock);
    methods.insert(member.answers.substr(0, 4));
    const std::string sheet = contents_of("member");
    for (const char* line : kNatureLines) {
      if (sheet.find(line) != std::string::npos) natures.insert(line);
    }
  }
  EXPECT_EQ(methods, (std::set<std::string>{"e\ns\n", "e\nt\n", "r\ns\n", "r\nt\n"}));
  EXPECT_EQ(natures.size(), std::size(kNatureLines));
}

TEST_F(CrowdSpread, NoNatureUnlessAsked) {
  const PlayerBrief brief;
  for (long long clock = 7000; clock < 7300; ++clock) {
    play(CrowdProgram::synthra, brief, clock);
    const std::string sheet = contents_of("member");
    for (const char* line : kNatureLines) {
      ASSERT_EQ(sheet.find(line), std::string::npos) << line << " at clock " << clock;
    }
  }
}

TEST_F(CrowdSpread, EveryRoleCanBeAskedFor) {
  for (int role = 0; role < kRoleCount; ++role) {
    PlayerBrief brief;
    brief.roles = {role};
    const Member member = play(CrowdProgram::synthra, brief, 9000 + role);
    EXPECT_EQ(member.role, role) << roles[role];
  }
}

TEST_F(CrowdSpread, MembersKeepToTheRolesAndAgesAsked) {
  PlayerBrief brief;
  brief.roles = {4, 35};  // Solo, Netrunner
  brief.youngest = 20;
  brief.oldest = 22;
  std::set<int> roles_taken;
  std::set<int> ages;
  for (long long clock = 100; clock < 160; ++clock) {
    const Member member = play(CrowdProgram::synthra, brief, clock);
    roles_taken.insert(member.role);
    ages.insert(member.age);
  }
  EXPECT_EQ(roles_taken, (std::set<int>{4, 35}));
  EXPECT_EQ(ages, (std::set<int>{20, 21, 22}));
  std::set<int> fateline_ages;
  for (long long clock = 100; clock < 160; ++clock) {
    fateline_ages.insert(play(CrowdProgram::fateline, brief, clock).age);
  }
  EXPECT_EQ(fateline_ages, (std::set<int>{20, 21, 22}));
}

}  // namespace
