// How our skills become the skill items of a Foundry VTT actor: every
// skill of synthra's tables either takes a name the game system knows or
// is deliberately an item of its own, and the items' ids are well formed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "character.h"
#include "foundry_actor.h"
#include "foundry_ids.h"
#include "foundry_skills.h"
#include "skill_tables.h"

namespace {

using namespace sheet::foundry;

// A table entry as a sheet line reads it: the tag and the name, without
// the padding and (for long names) the description.
sheet::Skill skill_of_entry(std::string_view entry) {
  sheet::Skill s;
  s.category = std::string(entry.substr(1, entry.find(')') - 1));
  std::string_view name = entry.substr(sheet::kTagWidth);
  name = name.substr(0, name.find(" - "));
  s.name = std::string(sheet::trim_right(name));
  return s;
}

bool listed(std::string_view name, const auto& table) {
  return std::find(std::begin(table), std::end(table), name) != std::end(table);
}

bool is_system_name(std::string_view name) {
  for (const SystemSkill& s : kDefaultSkills)
    if (s.name == name) return true;
  for (const SystemSkill& s : kRoleSkills)
    if (s.name == name) return true;
  return false;
}

}  // namespace

TEST(FoundrySkills, EveryTableSkillMapsToTheSystemOrIsDeliberatelyItsOwn) {
  for (const char* const* table : {short_skills, long_skills}) {
    for (int n = 0; n < kSkillCount; ++n) {
      const sheet::Skill ours = skill_of_entry(table[n]);
      SCOPED_TRACE(table[n]);
      const ItemSkill item = item_skill(ours);
      const bool system = is_system_name(item.name);
      const bool own = listed(ours.name, kOwnSkills) ||
                       listed(ours.name, kOwnRoleSkills);
      const bool psychic = ours.category == "PSY";
      EXPECT_EQ(system + own + psychic, 1)
          << "neither mapped nor listed as its own, or both";
      // The special abilities, and only they, are role skills.
      EXPECT_EQ(item.role, n >= kFirstAbility && n <= kLastAbility);
      EXPECT_EQ(item.psychic, psychic);
      if (psychic) {
        EXPECT_EQ(item.stat, "");
      }
      if (!system) {
        EXPECT_EQ(item.name, ours.name);
      }
      if (own) {
        EXPECT_EQ(item.stat, stat_of_tag(ours.category));
      }
    }
  }
}

// A mapped ordinary skill keeps the statistic its short tag names: a
// mapping onto the wrong skill would mostly cross statistics.
TEST(FoundrySkills, MappedOrdinarySkillsKeepTheirStatistic) {
  for (int n = 0; n <= kLastOrdinary; ++n) {
    const sheet::Skill ours = skill_of_entry(short_skills[n]);
    const ItemSkill item = item_skill(ours);
    if (item.default_index < 0) continue;
    EXPECT_EQ(item.stat, stat_of_tag(ours.category)) << short_skills[n];
    EXPECT_EQ(kDefaultSkills[item.default_index].name, item.name);
  }
}

TEST(FoundrySkills, NamesAndStatisticsAreTheSystems) {
  struct Case {
    const char* tag;
    const char* ours;
    const char* theirs;
    const char* stat;
    bool role;
  } const cases[] = {
      {"INT", "Education & Gen. Knowledge", "Education & General Knowledge", "int", false},
      {"REF", "Submachine Gun", "Submachinegun", "ref", false},
      {"REF", "Pilot (Gyro)", "Pilot: Gyro", "ref", false},
      {"REF", "Pilot (Vect. Thust Vehicle)", "Pilot: Vectored Thrust Vehicle", "ref", false},
      {"TECH", "Cyber Tech", "CyberTech", "tech", false},
      {"TECH", "Photo or Film", "Photo & Film", "tech", false},
      {"REF", "Operate Hvy. Mach.", "Operate Heavy Machinery", "ref", false},
      {"SPEC", "Charasmatic Leadership", "Charismatic Leadership", "cool", true},
      {"COOL", "StreetDeal", "Streetdeal", "cool", true},
      // The system's role skills keep the system's statistic.
      {"SPEC", "Combat Sense", "Combat Sense", "", true},
      {"TECH", "Jury Rig", "Jury Rig", "", true},
      {"SPEC", "Resources", "Resources", "int", true},
      // Our own: the statistic our tag names.
      {"INT", "Expert", "Expert", "int", false},
      {"INT", "Know Language (choose)", "Know Language (choose)", "int", false},
      {"REF", "Martial Art (choose)", "Martial Art (choose)", "ref", false},
      {"SPEC", "Vamp", "Vamp", "", true},
      {"EMP", "Vamp", "Vamp", "emp", true},
      {"PSY", "Telepathy", "Telepathy", "", false},
      // A skill no table holds (JSON may name one): its own, by its tag.
      {"BOD", "Juggling", "Juggling", "bt", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ours);
    const ItemSkill item = item_skill(sheet::Skill{c.tag, c.ours, "", 3});
    EXPECT_EQ(item.name, c.theirs);
    EXPECT_EQ(item.stat, c.stat);
    EXPECT_EQ(item.role, c.role);
  }
}

TEST(FoundryIds, AreSixteenLettersAndDigitsDistinctAndRepeatable) {
  const std::vector<std::string> ids = item_ids("a character", 2000);
  ASSERT_EQ(ids.size(), 2000u);
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
  for (const std::string& id : ids) {
    ASSERT_EQ(id.size(), 16u);
    EXPECT_TRUE(std::all_of(id.begin(), id.end(),
                            [](unsigned char c) { return std::isalnum(c); }))
        << id;
  }
  EXPECT_EQ(item_ids("a character", 5),
            std::vector<std::string>(ids.begin(), ids.begin() + 5));
  EXPECT_NE(item_ids("a character.", 1)[0], ids[0]);
}

// A skill held twice (JSON input may hold it so, or two spellings) is one
// item, at the higher level; defaults keep their place and unheld stay 0.
TEST(FoundryActor, ASkillHeldTwiceIsOneItemAtTheHigherLevel) {
  sheet::Character c;
  c.role = "Solo";
  c.skills = {{"REF", "Handgun", "", 3},    {"REF", "Handgun", "", 7},
              {"INT", "Expert", "", 5},     {"INT", "Expert", "", 2},
              {"TECH", "Cyber Tech", "", 4}, {"REF", "Rifle", "", -1}};
  std::string out;
  sheet::write_foundry_actor(c, "Rex", out);
  const nlohmann::json actor = nlohmann::json::parse(out);
  std::map<std::string, int> count, level;
  for (const auto& item : actor["items"]) {
    ++count[item["name"]];
    level[item["name"]] = item["system"]["level"];
  }
  EXPECT_EQ(actor["items"].size(), 91u);
  for (const auto& [name, n] : count) EXPECT_EQ(n, 1) << name;
  EXPECT_EQ(level["Handgun"], 7);
  EXPECT_EQ(level["Expert"], 5);
  EXPECT_EQ(level["CyberTech"], 4);
  EXPECT_EQ(level["Rifle"], -1);
  EXPECT_EQ(level["Brawling"], 0);
}

// Texts that mean something in HTML are escaped in the notes and kept as
// they are in the plain lifepath texts and the name.
TEST(FoundryActor, NotesEscapeTheSheetsTextsThePlainTextsKeepThem) {
  sheet::Character c;
  c.look[0] = "<b>Tom & \"Jerry's\"</b>";
  c.family.lines[0] = "Family rank: <i>";
  std::string out;
  sheet::write_foundry_actor(c, "A <b> & \"c\"", out);
  const nlohmann::json actor = nlohmann::json::parse(out);
  const std::string notes = actor["system"]["notes"];
  EXPECT_NE(notes.find("&lt;b&gt;Tom &amp; &quot;Jerry&#39;s&quot;&lt;/b&gt;"),
            std::string::npos) << notes;
  EXPECT_NE(notes.find("Family rank: &lt;i&gt;"), std::string::npos);
  EXPECT_EQ(notes.find("<b>"), std::string::npos);
  EXPECT_NE(actor["system"]["style"].get<std::string>().find(c.look[0]),
            std::string::npos);
  EXPECT_EQ(actor["name"], "A <b> & \"c\"");
  EXPECT_EQ(actor["prototypeToken"]["name"], "A <b> & \"c\"");
}

TEST(FoundryActor, NameComesFromTheFileNameWithoutFoldersOrEnding) {
  const struct {
    const char* path;
    const char* name;
  } cases[] = {
      {"Rex", "Rex"},           {"sheets/Rex.json", "Rex"},
      {"/a/b/Rex.txt", "Rex"},  {"Rex.sheet", "Rex.sheet"},
      {"Rex.txt.json", "Rex.txt"}, {"sheets/", ""},
      {".json", ".json"},        {" Rex .txt", "Rex"},
      {"a/\x7f\x01.txt", ""},   {"R\xc3\xa9x\xc3", "R\xc3\xa9x\xef\xbf\xbd"},
      {"R\xc2\x9bx", "R x"},
      // One U+FFFD for each longest start of a character, as browsers
      // decode: a cut three-byte character is one, a surrogate three.
      {"\xe2\x82", "\xef\xbf\xbd"},  {"a\xe2\x82\xe2\x82\xac!", "a\xef\xbf\xbd\xe2\x82\xac!"},
      {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
      {"\xf0\x9f\x98", "\xef\xbf\xbd"},  {"\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sheet::actor_name_of_file(c.path), c.name) << c.path;
}

// The system's skills carry its packs' ids, by which its cyberware and
// chips give their bonuses; ours carry ids of their own.
TEST(FoundryActor, SystemSkillsCarryThePacksIds) {
  sheet::Character c;
  c.role = "Solo                    (Core)";
  c.skills = {{"SPEC", "Combat Sense", "", 6}, {"INT", "Awareness/Notice", "", 4},
              {"SPEC", "Resources", "", 2},   {"INT", "Expert", "", 3}};
  std::string out;
  sheet::write_foundry_actor(c, "Rex", out);
  const nlohmann::json actor = nlohmann::json::parse(out);
  std::map<std::string, nlohmann::json> items;
  for (const auto& item : actor["items"]) items[item["name"]] = item;
  const struct {
    const char* name;
    const char* id;
  } ids[] = {
      {"Awareness/Notice", "jBfPdSDGwvIEq66p"}, {"Swimming", "VP45FA534hCM3PdM"},
      {"Combat Sense", "BjBZ8zc7wh52MSwK"},     {"Resources", "Yafgebvct45ZRpxQ"},
      {"Weaponsmith", "CEdR7X6uk8OsUW8M"},      {"Personal Grooming", "BfsJtNHg1rAIgAev"},
  };
  for (const auto& i : ids) EXPECT_EQ(items[i.name]["_id"], i.id) << i.name;
  EXPECT_EQ(items["Expert"]["_id"].get<std::string>().size(), 16u);
  // Only the role's own special ability is the role skill; initiative
  // reads the Combat Sense level; the role is one line.
  EXPECT_TRUE(items["Combat Sense"]["system"]["isRoleSkill"]);
  EXPECT_FALSE(items["Resources"]["system"]["isRoleSkill"]);
  EXPECT_EQ(actor["system"]["CombatSenseMod"], 6);
  EXPECT_EQ(actor["system"]["skills"]["CombatSense"]["value"], 6);
  EXPECT_EQ(actor["system"]["role"]["value"], "Solo (Core)");
  // Trained first, by name: the role skill no longer trails the list.
  std::vector<std::string> first;
  for (int i = 0; i < 4; ++i) first.push_back(actor["items"][i]["name"]);
  EXPECT_EQ(first, (std::vector<std::string>{"Awareness/Notice", "Combat Sense", "Expert",
                                             "Resources"}));
}
