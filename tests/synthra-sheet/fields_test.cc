// The JSON names: the writer's and reader's table agrees with the shipped
// schema and with the statistic names the programs print.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "json_fields.h"
#include "lines.h"
#include "tables.h"

namespace {

// Every member name the schema lists under "properties", anywhere.
void collect(const nlohmann::json& node, std::set<std::string>& names) {
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      // The names are taken here and the same value is still walked below, so objects nested
      // inside a property's own schema are found too. Scalars match neither branch and end the
      // recursion.
      if (key == "properties" && value.is_object())
        for (const auto& [name, unused] : value.items()) names.insert(name);
      collect(value, names);
    }
  } else if (node.is_array()) {
    for (const auto& value : node) collect(value, names);
  }
}

}  // namespace

TEST(JsonFields, TheSchemaNamesExactlyTheTableNames) {
  std::ifstream in(SCHEMA_FILE);
  const nlohmann::json schema = nlohmann::json::parse(in);
  // Sets drop repeats, so a name used in several places counts once. Equality works both ways: a
  // name added only to the schema or only to a table fails.
  std::set<std::string> in_schema;
  collect(schema, in_schema);
  std::set<std::string> in_table;
  for (auto name : sheet::kFieldNames) in_table.emplace(name);
  for (auto name : sheet::kLookFields) in_table.emplace(name);
  for (auto name : sheet::kStatKeys) in_table.emplace(name);
  EXPECT_EQ(in_schema, in_table);
  EXPECT_EQ(schema["$schema"], "https://json-schema.org/draft/2020-12/schema");
  // The schema fixes both values as constants, so a change of kFormatName or kFormatVersion has to
  // be made there as well.
  const nlohmann::json& character = schema["$defs"]["character"]["properties"];
  EXPECT_EQ(character["format"]["const"], sheet::kFormatName);
  EXPECT_EQ(character["version"]["const"], sheet::kFormatVersion);
}

TEST(JsonFields, StatisticKeysAreTheAbbreviationsOnTheSheet) {
  for (int i = 0; i < sheet::kStatCount; ++i) {
    const std::string name = statistic[i];
    // In "Body Type Modifier (BTM)" the brackets stand at 19 and 23, so 23 - 19 - 1 = 3 characters
    // are compared. Both tables are indexed by i and must keep the same order.
    const size_t open = name.find('(');
    EXPECT_EQ(name.substr(open + 1, name.find(')') - open - 1),
              sheet::kStatKeys[i]);
  }
}

TEST(SheetLines, NumbersReadBackInTheirColumns) {
  using namespace sheet;
  // The tail is a space and the level, left-aligned in at least two columns: 4 gets a space after
  // it, 10 and -1 fill the columns, 120 runs past them.
  struct Row {
    int level;
    const char* tail;
  } const rows[] = {{4, " 4 "}, {10, " 10"}, {-1, " -1"}, {120, " 120"}};
  for (const Row& row : rows) {
    Skill skill{"REF", "Handgun", "", static_cast<int16_t>(row.level)};
    std::string line;
    put_skill(line, skill, SkillNames::short_names);
    line.pop_back();
    EXPECT_EQ(line, "(REF)  Handgun                     " + std::string(row.tail));
    Skill back;
    EXPECT_EQ(match_skill(line, SkillNames::short_names, back), Match::yes);
    EXPECT_EQ(back, skill);
  }
  long n = 0;
  std::string label;
  const Form btm = stat_form(statistic[14], label);
  EXPECT_EQ(match(btm, "Body Type Modifier (BTM)  = -3", -99, 99, n), Match::yes);
  EXPECT_EQ(n, -3);
  // Near misses of the accepted line: a 3 one character short, a plus sign, a leading zero, a
  // minus without a digit. A number in another spelling must be refused, not read.
  for (const char* changed : {"Body Type Modifier (BTM)  = 3", "Body Type Modifier (BTM)  = +3",
                              "Body Type Modifier (BTM)  =  03", "Body Type Modifier (BTM)  = -"})
    EXPECT_EQ(match(btm, changed, -99, 99, n), Match::no) << changed;
}

TEST(SheetLines, AQuirkHasItsCostOnlyInItsColumns) {
  using namespace sheet;
  const Quirk costed = quirk_of("Fear of Fire                                 -4");
  EXPECT_TRUE(costed.has_cost);
  EXPECT_EQ(costed.text, "Fear of Fire");
  EXPECT_EQ(costed.cost, -4);
  // None of these has a cost: a number inside the sentence, a cost of zero, a cost one column too
  // far right, a cost with no text before it. The whole line, padding included, then stays the
  // text, so put_quirk writes it back unchanged.
  for (const char* note : {"Silver weapons cause 5 times normal damage.",
                           "Fear of Fire                                 -0",
                           "Fear of Fire                                  -4",
                           "                                             +1"}) {
    const Quirk q = quirk_of(note);
    EXPECT_FALSE(q.has_cost) << note;
    EXPECT_EQ(q.text, note);
    std::string line;
    put_quirk(line, q);
    EXPECT_EQ(line, std::string(note) + "\n");
  }
}
