// Every skill and quirk the tables can put on a sheet is a line that
// synthra-sheet reads back into its parts and writes again byte for byte,
// also from the line an editor saved without its trailing spaces: the
// tables and the sheet's line descriptions agree.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "lines.h"
#include "skill_tables.h"

namespace {

using sheet::Match;
using sheet::SkillNames;

TEST(TableLines, EverySkillEntryReadsBackWithItsLevel) {
  struct Table {
    const char* const* entries;
    SkillNames names;
  } const tables[] = {{short_skills, SkillNames::short_names},
                      {long_skills, SkillNames::long_names}};
  for (const Table& table : tables) {
    for (int k = 0; k < kSkillCount; ++k) {
      for (int level : {1, 10, -3}) {
        std::string line;
        sheet::put_skill_entry(line, table.entries[k], level);
        line.pop_back();
        std::string saved = line;
        while (saved.back() == ' ') saved.pop_back();
        for (const std::string& read : {line, saved}) {
          SCOPED_TRACE(read);
          SkillNames found;
          ASSERT_TRUE(sheet::skill_names_of(read, found));
          EXPECT_EQ(found, table.names);
          sheet::Skill skill;
          ASSERT_EQ(sheet::match_skill(read, table.names, skill), Match::yes);
          EXPECT_EQ(skill.level, level);
          std::string again;
          sheet::put_skill(again, skill, table.names);
          EXPECT_EQ(again, line + "\n");
        }
      }
    }
  }
}

TEST(TableLines, EveryQuirkCarriesItsCostInItsColumns) {
  for (std::span<const char* const> table :
       {std::span<const char* const>(vquirks), std::span<const char* const>(wquirks)}) {
    for (const char* text : table) {
      const sheet::Quirk quirk = sheet::quirk_of(text);
      EXPECT_TRUE(quirk.has_cost) << text;
      std::string line;
      sheet::put_quirk(line, quirk);
      EXPECT_EQ(line, std::string(text) + "\n");
    }
  }
}

}  // namespace
