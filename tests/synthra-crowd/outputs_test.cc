// What a crowd writes beside its sheets is what synthra-sheet writes of
// those sheets: one writer, so the cards, the JSON, the actor files of a
// member and the module of them all are exactly synthra-sheet's, each
// actor named after the member.
#include <string>
#include <vector>

#include "crowd_fixture.h"
#include "e2e/runner.h"
#include "synthra-sheet/schema_check.h"
#include "synthra-sheet/sheet_tool.h"

namespace {

// Each line of crowd.tsv under its header: the name and the file.
std::vector<std::pair<std::string, std::string>> names_and_files(const std::string& tsv) {
  std::vector<std::pair<std::string, std::string>> members;
  const std::vector<std::string> lines = lines_of(tsv);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    members.emplace_back(lines[i].substr(0, lines[i].find('\t')),
                         lines[i].substr(lines[i].rfind('\t') + 1));
  }
  return members;
}

TEST(CrowdOutputs, CardsJsonAndActorFilesAreSynthraSheetsOfTheSheets) {
  for (const char* program : {"synthra", "fateline"}) {
    TempDir work;
    Invocation making(SYNTHRA_CROWD_BIN, {"-o", "npcs", "-p", program, "--clock", "1850000000",
                                          "--cards", "--json", "--foundry", "5"});
    making.dir = work.path();
    const Outcome made = run(making);
    ASSERT_EQ(made.status, 0) << made.err;
    const std::string dir = work / "npcs";
    const auto members = names_and_files(contents_of(dir + "/crowd.tsv"));
    ASSERT_EQ(members.size(), 5u);

    std::vector<std::string> sheets;
    for (const auto& [name, file] : members) {
      sheets.push_back(file);
      // The actor file, named after the member.
      EXPECT_EQ(contents_of(dir + "/" + file + ".foundry.json"),
                convert({"--foundry", "--name", name, dir + "/" + file}))
          << name;
    }
    // The cards, in the crowd's order, each with the member's name, are the
    // page synthra-sheet prints of the sheets under those names.
    std::vector<std::string> named;
    for (const auto& [name, file] : members) {
      write_file(work / name, contents_of(dir + "/" + file));
      named.push_back(name);
    }
    std::vector<std::string> args = {"--html", "--cards"};
    args.insert(args.end(), named.begin(), named.end());
    EXPECT_EQ(contents_of(dir + "/cards.html"), sheet_tool(args, "", work.path()).out);
    // One module of them all, titled after the crowd's folder.
    std::vector<std::string> module_args = {"--foundry-module", "module.zip", "--title", "npcs"};
    module_args.insert(module_args.end(), named.begin(), named.end());
    ASSERT_EQ(sheet_tool(module_args, "", work.path()).status, 0);
    EXPECT_EQ(contents_of(dir + "/foundry-module.zip"), contents_of(work / "module.zip"));
    // One array of the sheets, valid against the shipped schema.
    std::vector<std::string> json_args = {"--json"};
    json_args.insert(json_args.end(), sheets.begin(), sheets.end());
    EXPECT_EQ(contents_of(dir + "/crowd.json"), sheet_tool(json_args, "", dir).out);
    EXPECT_EQ(schema_verdicts({dir + "/crowd.json"}), std::vector<std::string>{"valid"});
  }
}

}  // namespace
