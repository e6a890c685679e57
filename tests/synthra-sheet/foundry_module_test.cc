// synthra-sheet --foundry-module: many characters as one Foundry VTT
// module, a zip that archive tools accept, with the manifest the game
// system's packages have and one actor a line, each the actor file
// --foundry writes of it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "e2e/runner.h"
#include "synthra-sheet/corpus_suite.h"
#include "synthra-sheet/schema_check.h"
#include "synthra-sheet/sheet_tool.h"

namespace {

using nlohmann::json;

// The archive's files, {name: bytes}, as Python's zipfile reads them once
// its check of every entry's CRC passed; "<damaged>" when it did not.
std::map<std::string, std::string> unzipped(const std::string& archive,
                                            const std::string& folder) {
  const Outcome o = run(Invocation{
      "/usr/bin/python3",
      {"-c",
       "import sys, zipfile, pathlib\n"
       "z = zipfile.ZipFile(sys.argv[1])\n"
       "if z.testzip() is not None: print('<damaged>'); sys.exit(0)\n"
       "out = pathlib.Path(sys.argv[2])\n"
       "for i, n in enumerate(z.namelist()):\n"
       "    (out / str(i)).write_bytes(z.read(n))\n"
       "    print(n)\n",
       archive, folder}});
  EXPECT_EQ(o.status, 0) << o.err;
  std::map<std::string, std::string> files;
  const std::vector<std::string> names = lines_of(o.out);
  for (std::size_t i = 0; i < names.size(); ++i)
    files[names[i]] = names[i] == "<damaged>" ? "" : contents_of(folder + "/" + std::to_string(i));
  return files;
}

// The lines of a pack, each parsed.
std::vector<json> pack_lines(const std::string& pack) {
  std::vector<json> lines;
  for (const std::string& line : lines_of(pack)) lines.push_back(json::parse(line));
  return lines;
}

class FoundryModuleCorpus : public CorpusSuite {};

}  // namespace

TEST_F(FoundryModuleCorpus, HoldsEveryCharacterAsTheActorFileOfIt) {
  ASSERT_TRUE(corpus->problems.empty()) << corpus->problems.front();
  const TempDir dir;
  std::vector<std::string> args = {"--foundry-module", dir / "npcs.zip", "--title",
                                   "Night City: NPCs & fixers"};
  for (const CorpusSheet& s : corpus->sheets) args.push_back(s.path);
  const Outcome made = sheet_tool(args);
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out + made.err, "");

  // unzip's own test of the archive, and Python's.
  const Outcome tested = run(Invocation{"/usr/bin/unzip", {"-t", dir / "npcs.zip"}});
  EXPECT_EQ(tested.status, 0) << tested.out << tested.err;
  const TempDir out;
  const auto files = unzipped(dir / "npcs.zip", out.path());
  ASSERT_EQ(files.size(), 2u) << (files.empty() ? "" : files.begin()->first);
  ASSERT_EQ(files.count("night-city-npcs-fixers/module.json"), 1u);
  ASSERT_EQ(files.count("night-city-npcs-fixers/packs/characters.db"), 1u);

  EXPECT_EQ(json::parse(files.at("night-city-npcs-fixers/module.json")), json::parse(R"({
    "id": "night-city-npcs-fixers",
    "title": "Night City: NPCs & fixers",
    "version": "1.0.0",
    "compatibility": {"minimum": "10", "verified": "11"},
    "relationships": {"systems": [{"id": "cyberpunk2020"}]},
    "packs": [{"name": "characters", "label": "Night City: NPCs & fixers",
               "path": "packs/characters.db", "type": "Actor",
               "system": "cyberpunk2020"}]})"));

  // One actor a line, in the inputs' order, each valid and each the actor
  // file of its character with an id of its own.
  const std::string pack = files.at("night-city-npcs-fixers/packs/characters.db");
  const std::vector<json> actors = pack_lines(pack);
  ASSERT_EQ(actors.size(), corpus->sheets.size());
  std::vector<std::string> line_files;
  std::set<std::string> ids;
  for (std::size_t i = 0; i < actors.size(); ++i) {
    SCOPED_TRACE(corpus->sheets[i].name);
    line_files.push_back(out / ("line" + std::to_string(i) + ".json"));
    write_file(line_files.back(), actors[i].dump());
    json actor = actors[i];
    ASSERT_TRUE(actor.contains("_id"));
    EXPECT_TRUE(ids.insert(actor["_id"].get<std::string>()).second) << actor["_id"];
    actor.erase("_id");
    EXPECT_EQ(actor, json::parse(convert({"--foundry", corpus->sheets[i].path})));
  }
  for (const std::string& verdict : schema_verdicts(line_files, FOUNDRY_SCHEMA_FILE))
    EXPECT_EQ(verdict, "valid");

  // The same inputs give the same bytes.
  args[1] = dir / "again.zip";
  ASSERT_EQ(sheet_tool(args).status, 0);
  EXPECT_EQ(contents_of(dir / "again.zip"), contents_of(dir / "npcs.zip"));
}

// The characters of one input are numbered after its name; standard input
// is "Unnamed"; the same character twice is two actors with ids apart; the
// default title is synthra-characters.
TEST(FoundryModule, NamesEachActorAndGivesEachAnIdOfItsOwn) {
  const TempDir dir;
  const std::string life =
      run(Invocation{FATELINE_BIN, {"18"}, "\n"}).file("lifefile");
  write_file(dir / "Gang.txt", life + life + life);
  write_file(dir / "Rex.txt", life);
  const Outcome made = sheet_tool({"--foundry-module", "m.zip", "Gang.txt", "Rex.txt", "-",
                                   "Rex.txt"},
                                  life, dir.path());
  ASSERT_EQ(made.status, 0) << made.err;
  const TempDir out;
  const auto files = unzipped(dir / "m.zip", out.path());
  ASSERT_EQ(files.count("synthra-characters/packs/characters.db"), 1u);
  EXPECT_EQ(json::parse(files.at("synthra-characters/module.json"))["title"],
            "synthra-characters");
  std::vector<std::string> names;
  std::set<std::string> ids;
  for (const json& actor : pack_lines(files.at("synthra-characters/packs/characters.db"))) {
    names.push_back(actor["name"]);
    ids.insert(actor["_id"].get<std::string>());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Gang 1", "Gang 2", "Gang 3", "Rex", "Unnamed",
                                             "Rex"}));
  EXPECT_EQ(ids.size(), names.size());
}

// A bad input or a bad option: one line, the status, nothing written and
// an older file of the name kept.
TEST(FoundryModule, RefusesBadInputsAndWritesNothing) {
  const std::string life =
      run(Invocation{FATELINE_BIN, {"18"}, "\n"}).file("lifefile");
  const struct {
    std::vector<std::string> args;
    int status;
    std::string said;
  } cases[] = {
      {{"--foundry-module", "m.zip", "in", "bad"}, 1, "bad:1: "},
      {{"--foundry-module", "m.zip", "in", "missing"}, 1, "missing: No such file or directory"},
      {{"--foundry-module", "m.zip", "in", "   .json"}, 2,
       "   .json: the file's name leaves its actor no name"},
      {{"--foundry-module", "m.zip", "--title", "  ", "in"}, 2,
       "--title: a name of nothing but spaces"},
      {{"--foundry-module", "m.zip", "--title", "", "in"}, 2, "--title: empty name"},
      {{"--foundry-module", "m.zip", "--title", "\xe6\x9d\xb1\xe4\xba\xac", "in"}, 2,
       "--title: the module's id is made of the title's letters and digits, and it has none"},
      {{"--foundry-module", "m.zip", "--title", "a\xff", "in"}, 2,
       "--title: expected one line of UTF-8 text"},
      {{"--foundry-module", "m.zip", "--name", "", "in"}, 2, "--name: empty name"},
      {{"--foundry-module", "m.zip", "-o", "m.zip", "in"}, 2,
       "--foundry-module names its own file: give no -o"},
      {{"--foundry-module", "m.zip", "--foundry", "in"}, 2,
       "choose --foundry-module or one of --json, --text, --html and --foundry"},
      {{"--foundry-module", "", "in"}, 2, "--foundry-module: empty file name"},
      {{"--foundry-module"}, 2, "option --foundry-module needs a file name"},
      {{"--title", "Gang", "--foundry", "in"}, 2, "--title goes with --foundry-module"},
      {{"--foundry-module", "m.zip", "--title"}, 2, "option --title needs a name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    const TempDir dir;
    write_file(dir / "in", life);
    write_file(dir / "   .json", life);
    write_file(dir / "bad", "not a sheet\n");
    write_file(dir / "m.zip", "kept\n");
    const Outcome o = sheet_tool(c.args, "", dir.path());
    EXPECT_EQ(o.status, c.status);
    EXPECT_EQ(o.out, "");
    const std::vector<std::string> lines = lines_of(o.err);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].find("synthra-sheet: " + c.said), 0u) << o.err;
    EXPECT_EQ(lines.size(), c.status == 2 ? 2u : 1u) << o.err;
    EXPECT_EQ(o.files(), (std::vector<std::string>{"   .json", "bad", "in", "m.zip"}));
    EXPECT_EQ(contents_of(dir / "m.zip"), "kept\n");
  }
}
