// Every sheet synthra and fateline write, as a Foundry VTT actor file: the
// file is what the game system's import takes (its schema, written from
// the system's facts), and the sheet's numbers come back from it.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "e2e/runner.h"
#include "foundry_skills.h"
#include "role_names.h"
#include "synthra-sheet/corpus.h"
#include "synthra-sheet/sheet_tool.h"
#include "synthra-sheet/corpus_suite.h"
#include "synthra-sheet/schema_check.h"

namespace {

using nlohmann::json;

// The system's statistics and the sheet's abbreviations they hold.
const std::map<std::string, std::string> kStatOf = {
    {"int", "INT"}, {"ref", "REF"}, {"tech", "TECH"}, {"cool", "CL"},
    {"attr", "ATT"}, {"luck", "LK"}, {"ma", "MA"}, {"bt", "BOD"},
    {"emp", "EMP"}};

// A skill's name in the system's spelling.
std::string system_name(const std::string& ours) {
  for (const auto& r : sheet::foundry::kRenamed)
    if (r.ours == ours) return std::string(r.theirs);
  return ours;
}

bool is_default(const std::string& name) {
  for (const auto& d : sheet::foundry::kDefaultSkills)
    if (d.name == name) return true;
  return false;
}

// HTML escaping as the notes must have it, written here on its own.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

// The system's skills: its 90 defaults and 10 role skills.
bool is_system_skill(const std::string& name) {
  if (is_default(name)) return true;
  for (const auto& r : sheet::foundry::kRoleSkills)
    if (r.name == name) return true;
  return false;
}

// Names as a native actor orders them: letters without their case.
std::string folded(std::string name) {
  for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return name;
}

class FoundryCorpus : public CorpusSuite {};

}  // namespace

TEST_F(FoundryCorpus, EveryFileValidatesAgainstTheActorSchema) {
  ASSERT_TRUE(corpus->problems.empty()) << corpus->problems.front();
  const TempDir dir;
  std::vector<std::string> files;
  for (const CorpusSheet& s : corpus->sheets) {
    files.push_back(dir / (s.name + ".json"));
    write_file(files.back(), convert({"--foundry", s.path}));
  }
  const std::vector<std::string> verdicts =
      schema_verdicts(files, FOUNDRY_SCHEMA_FILE);
  for (std::size_t i = 0; i < files.size(); ++i)
    EXPECT_EQ(verdicts[i], "valid") << files[i];
}

// The nine statistics, money, age, humanity and every skill level are the
// sheet's (read back through our JSON); every item is there once, by name
// and by id.
TEST_F(FoundryCorpus, TheSheetsNumbersComeBackFromTheFile) {
  for (const CorpusSheet& s : corpus->sheets) {
    SCOPED_TRACE(s.name);
    const json ours = json::parse(convert({"--json", s.path}));
    const json actor = json::parse(convert({"--foundry", s.path}));
    const json& system = actor["system"];
    EXPECT_EQ(actor["type"], s.synthra ? "character" : "npc");
    // A player's token is linked, sees and is friendly; an npc's is not
    // linked. No core version: every core imports the file.
    EXPECT_EQ(actor["prototypeToken"]["actorLink"], s.synthra);
    EXPECT_EQ(actor["prototypeToken"].contains("sight"), s.synthra);
    if (s.synthra) {
      EXPECT_EQ(actor["prototypeToken"]["sight"], json({{"enabled", true}}));
      EXPECT_EQ(actor["prototypeToken"]["disposition"], 1);
    }
    EXPECT_FALSE(actor.contains("_stats"));
    int points = 0;
    for (const auto& [key, abbreviation] : kStatOf) {
      EXPECT_EQ(system["stats"][key]["base"], ours["statistics"][abbreviation]);
      points += ours["statistics"][abbreviation].get<int>();
    }
    EXPECT_EQ(system["points"], points);
    EXPECT_EQ(system["humanity"], ours["statistics"]["HUM"]);
    EXPECT_EQ(system["eurobucks"], ours["money"]);
    EXPECT_EQ(system["age"], ours["age"]);
    const std::string role = ours.value("role", "");
    EXPECT_EQ(system["role"]["value"], role_in_one_line(role));
    EXPECT_EQ(system["role"]["value"].get<std::string>().find("  "), std::string::npos);

    std::map<std::string, json> items;
    std::set<std::string> ids;
    for (const json& item : actor["items"]) {
      EXPECT_TRUE(items.emplace(item["name"], item).second) << item["name"];
      EXPECT_TRUE(ids.insert(item["_id"]).second) << item["_id"];
    }
    for (const auto& d : sheet::foundry::kDefaultSkills)
      EXPECT_EQ(items.count(std::string(d.name)), 1u) << d.name;
    // The defaults and, after them, each other skill of the character.
    std::size_t others = 0;
    for (const json& skill : ours.value("skills", json::array())) {
      const std::string name = system_name(skill["name"]);
      ASSERT_EQ(items.count(name), 1u) << name;
      EXPECT_EQ(items[name]["system"]["level"], skill["level"]) << name;
      EXPECT_EQ(items[name]["system"]["flavor"],
                skill["category"] == "PSY" ? "(psychic)" : "")
          << name;
      others += !is_default(name);
    }
    EXPECT_EQ(actor["items"].size(), 90u + others);

    // Trained skills first, then by name; the sheet's list in that order.
    std::vector<std::string> order;
    for (std::size_t i = 0; i < actor["items"].size(); ++i) {
      const json& item = actor["items"][i];
      order.push_back(item["_id"]);
      if (i == 0) continue;
      const json& before = actor["items"][i - 1];
      const bool trained = item["system"]["level"] > 0;
      const bool was_trained = before["system"]["level"] > 0;
      EXPECT_TRUE(was_trained >= trained) << item["name"];
      if (was_trained == trained) {
        EXPECT_LE(folded(before["name"]), folded(item["name"]));
      }
    }
    EXPECT_EQ(system["sortedSkillIDs"], json(order));

    // One role skill: the sheet's first skill, synthra's role's special
    // ability; the Combat Sense level where initiative reads it.
    std::vector<std::string> role_skills;
    for (const json& item : actor["items"])
      if (item["system"]["isRoleSkill"]) role_skills.push_back(item["name"]);
    if (s.synthra) {
      EXPECT_EQ(role_skills,
                std::vector<std::string>{system_name(ours["skills"][0]["name"])});
    } else {
      EXPECT_TRUE(role_skills.empty());
    }
    const int combat_sense =
        items.count("Combat Sense") ? items["Combat Sense"]["system"]["level"].get<int>() : 0;
    EXPECT_EQ(system["CombatSenseMod"], combat_sense);
    EXPECT_EQ(system["skills"]["CombatSense"]["value"], combat_sense);
  }
}

// Whatever the sheet prints beyond the numbers is in the notes, escaped.
TEST_F(FoundryCorpus, NotesHoldEveryTextOfTheSheet) {
  for (const CorpusSheet& s : corpus->sheets) {
    SCOPED_TRACE(s.name);
    const json ours = json::parse(convert({"--json", s.path}));
    const json actor = json::parse(convert({"--foundry", s.path}));
    const std::string notes = actor["system"]["notes"];
    std::vector<std::string> texts;
    for (const char* line : {"rank", "parents", "status", "childhood"})
      texts.push_back(ours["family"][line]);
    for (const json& sibling : ours["family"]["siblings"])
      texts.push_back(sibling["feeling"]);
    for (const json& year : ours["history"]) {
      texts.push_back(year["heading"]);
      for (const json& line : year["lines"]) texts.push_back(line);
      if (year.contains("person"))
        for (const auto& [key, value] : year["person"].items())
          texts.push_back(value);
    }
    if (s.synthra) {
      for (const auto& [key, value] : ours["look"].items()) texts.push_back(value);
      for (const char* nature : {"vampire", "lycanthrope", "were_wolf"})
        if (ours["natures"][nature].is_object())
          for (const json& quirk : ours["natures"][nature]["quirks"])
            texts.push_back(quirk["text"]);
      if (ours["natures"]["psychic"].is_object())
        texts.push_back(ours["natures"]["psychic"]["psycat"]);
    }
    for (const std::string& text : texts)
      EXPECT_NE(notes.find(escaped(text)), std::string::npos) << text;
    for (const char* key : {"PSY", "REP", "RUN", "LEAP", "BTM", "LIFT", "SAVE"})
      EXPECT_NE(notes.find("(" + std::string(key) + "): " +
                           std::to_string(ours["statistics"][key].get<int>())),
                std::string::npos)
          << key;
  }
}

// The same character always gives the same bytes, from its sheet or from
// its JSON; the ids come from the character, not from its name.
TEST_F(FoundryCorpus, TheSameCharacterGivesTheSameBytes) {
  const TempDir dir;
  std::set<std::string> first_ids;
  for (const CorpusSheet& s : corpus->sheets) {
    SCOPED_TRACE(s.name);
    const std::string js = dir / (s.name + ".json");
    write_file(js, convert({"--json", s.path}));
    const std::string from_text = convert({"--foundry", "--name", "Rex", s.path});
    EXPECT_EQ(convert({"--foundry", "--name", "Rex", s.path}), from_text);
    EXPECT_EQ(convert({"--foundry", "--name=Rex", js}), from_text);
    const json renamed = json::parse(convert({"-F", "-n", "Other", s.path}));
    const json actor = json::parse(from_text);
    EXPECT_EQ(renamed["items"], actor["items"]);
    EXPECT_EQ(actor["name"], "Rex");
    EXPECT_EQ(renamed["prototypeToken"]["name"], "Other");
    // Our own skills' ids are the character's; the system's are its own.
    std::set<std::string> own;
    for (const json& item : actor["items"])
      if (!is_system_skill(item["name"])) own.insert(item["_id"].get<std::string>());
    for (const std::string& id : own)
      EXPECT_TRUE(first_ids.insert(id).second) << "different characters share " << id;
  }
}

TEST(FoundryFile, IsNamedAfterItsInput) {
  const TempDir dir;
  const std::string life =
      run(Invocation{FATELINE_BIN, {"18"}, "\n"}).file("lifefile");
  write_file(dir / "Jack Ruin.txt", life);
  write_file(dir / "caf\xff", life);
  write_file(dir / "\x1b[31mRex\n.txt", life);
  const struct {
    std::vector<std::string> args;
    std::string name;
  } cases[] = {
      {{"--foundry", dir / "Jack Ruin.txt"}, "Jack Ruin"},
      {{"--foundry"}, "Unnamed"},
      {{"--foundry", "-"}, "Unnamed"},
      // Bytes that are not UTF-8 read as U+FFFD, control characters as
      // spaces, and spaces at the ends go: no escapes in a name.
      {{"--foundry", dir / "caf\xff"}, "caf\xef\xbf\xbd"},
      {{"--foundry", dir / "\x1b[31mRex\n.txt"}, "[31mRex"},
      {{"--foundry", "--name", "  Jack Ruin ", dir / "caf\xff"}, "Jack Ruin"},
      {{"--foundry", "--name", "Jack \"Ruin\" <Smith>", dir / "caf\xff"},
       "Jack \"Ruin\" <Smith>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const json actor = json::parse(convert(c.args, life));
    EXPECT_EQ(actor["name"], c.name);
    EXPECT_EQ(actor["prototypeToken"]["name"], c.name);
  }
}

// A blank name, given or left by the file's name, is refused: one line,
// status 2, nothing written.
TEST(FoundryFile, RefusesABlankName) {
  const TempDir dir;
  const std::string life =
      run(Invocation{FATELINE_BIN, {"18"}, "\n"}).file("lifefile");
  write_file(dir / "   .txt", life);
  write_file(dir / "\t\n", life);
  write_file(dir / "in", life);
  const struct {
    std::vector<std::string> args;
    std::string said;
  } cases[] = {
      {{"--foundry", "--name", "   ", "in"}, "--name: a name of nothing but spaces"},
      {{"--foundry", "--name", " \xc2\x85 ", "in"}, "--name: a name of nothing but spaces"},
      {{"--html", "--name", " ", "in"}, "--name: a name of nothing but spaces"},
      {{"--foundry", "-o", "out", "   .txt"},
       "   .txt: the file's name leaves its actor no name; give one with --name or "
       "rename the file"},
      {{"--foundry", "\t\n"}, "\\t\\n: the file's name leaves its actor no name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    const Outcome o = sheet_tool(c.args, "", dir.path());
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err.substr(0, o.err.find('\n')).find("synthra-sheet: " + c.said), 0u) << o.err;
    EXPECT_EQ(lines_of(o.err).size(), 2u) << o.err;
    EXPECT_EQ(o.files(), (std::vector<std::string>{"\t\n", "   .txt", "in"}));
  }
}

// One input of two characters is the same usage error as two inputs, and
// writes nothing, not even to -o.
TEST(FoundryFile, HoldsOneCharacterOnly) {
  const TempDir dir;
  const std::string life =
      run(Invocation{FATELINE_BIN, {"18"}, "\n"}).file("lifefile");
  write_file(dir / "two", life + life);
  write_file(dir / "out", "kept\n");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--foundry", "two"},
        {"--foundry", "-o", "out", "two"}}) {
    const Outcome o = sheet_tool(args, "", dir.path());
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err,
              "synthra-sheet: a Foundry VTT actor file holds one character: "
              "give one input of one\nTry 'synthra-sheet --help'.\n");
    EXPECT_EQ(o.files(), (std::vector<std::string>{"out", "two"}));
    EXPECT_EQ(contents_of(dir / "out"), "kept\n");
  }
  const Outcome written = sheet_tool({"--foundry", "-o", "out", "-"}, life, dir.path());
  EXPECT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(json::parse(contents_of(dir / "out"))["type"], "npc");
}
