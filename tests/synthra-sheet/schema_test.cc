// The shipped schema and synthra-sheet's JSON reader agree: what the schema
// accepts the reader reads as the values it holds, and each limit the
// schema states is refused by both. The few checks the schema leaves to
// the reader (its root description names them) are refused by the reader
// alone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "e2e/runner.h"
#include "synthra-sheet/schema_check.h"
#include "temp_dir.h"

namespace {

using nlohmann::json;

// A small synthra character holding one of everything a limit applies to:
// a skill, a vampire with a quirk and a note, a psychic, a sibling, and a
// year with an event line and a person met.
const char* const kCharacter = R"({
  "format": "synthra-character", "version": 1, "program": "synthra", "age": 17,
  "statistics": {"INT": 6, "REF": 6, "CL": 4, "TECH": 6, "LK": 5, "ATT": 1,
                 "MA": 7, "EMP": 5, "BOD": 8, "PSY": 3, "REP": 1, "RUN": 35,
                 "LEAP": 1, "HUM": 50, "BTM": -3, "LIFT": 40, "SAVE": 8},
  "money": 4000, "wage": 2000, "role": "Solo",
  "look": {"clothing": "Ripped denim", "hair": "Tight braids",
           "affectations": "Tattoos", "ethnicity": "Japanese",
           "personality": "Vain", "valued_person": "A parent",
           "valued_idea": "Truth", "feelings_about_people": "Trust no one",
           "valued_possession": "A cyberdeck"},
  "skill_names": "short",
  "skills": [{"category": "REF", "name": "Handgun", "level": 4}],
  "family": {"rank": "Family rank: Crime boss",
             "parents": "Both parents are living",
             "status": "Family blacklisted by a corporation",
             "childhood": "Childhood: Spent in a tenement",
             "siblings": [{"sex": "Male", "age": "Older",
                           "feeling": "Sibling hates you"}]},
  "natures": {"vampire": {"years": 3, "feed_days": 2, "heal_per_day": 1,
                          "quirks": [{"text": "Cannot enter churches", "cost": -1},
                                     {"text": "Sleeps in a coffin"}]},
              "lycanthrope": false,
              "were_wolf": false,
              "psychic": {"psycat": "Telepath"}},
  "history": [{"age": 16, "heading": "Disaster Strikes",
               "lines": ["Accident"],
               "person": {"sex": "Female", "role": "Fixer",
                          "clothing": "Leathers", "hair": "Mohawk",
                          "affectations": "Mirrorshades", "ethnicity": "Anglo",
                          "personality": "Shy", "valued_person": "A friend",
                          "valued_idea": "Honor", "feelings_about_people": "Neutral",
                          "valued_possession": "A knife"}}]
})";

// One change to the character: the JSON text `value` put at `pointer`.
struct Change {
  const char* pointer;
  // A JSON text of its own: a string carries its quotes, and null or false stands bare.
  std::string value;
};

// A JSON string of a text of `bytes` bytes: `fill` repeated, topped up
// with "a".
std::string text_of(std::size_t bytes, const std::string& fill = "a") {
  // `fill` must not be empty, or the loop would not end. The size counts the bytes of the text,
  // before quotes and escapes are added.
  std::string text;
  while (text.size() + fill.size() <= bytes) text += fill;
  // The loop leaves at most `bytes`, so the difference cannot wrap. With a two-byte fill and 4067
  // bytes, 2033 fills make 4066 and one "a" is added.
  text.append(bytes - text.size(), 'a');
  return json(text).dump();
}

// The character with the changes made, in turn, as JSON text. A number
// keeps the spelling given (7e0), which the JSON library would change.
std::string document(const std::vector<Change>& changes) {
  // Parsed anew for each call, so the changes of one case do not reach the next.
  json doc = json::parse(kCharacter);
  std::vector<std::pair<std::string, std::string>> spellings;
  for (const Change& change : changes) {
    json value = json::parse(change.value);
    // 7e0 would be dumped as 7.0 and so needs a mark. 7.0 is dumped as it was given and goes in as
    // a number.
    if (value.is_number() && value.dump() != change.value) {
      // The mark includes the quotes that dump will put around it, so that replacing it leaves a
      // bare number.
      spellings.emplace_back("\"@" + change.value + "@\"", change.value);
      value = "@" + change.value + "@";
    }
    // Later changes see the earlier ones, so one may replace a skill and the next alter that
    // skill's name. A member that is absent is added.
    doc[json::json_pointer(change.pointer)] = value;
  }
  std::string text = doc.dump(2);
  // Each entry replaces the first mark still left, so two equal spellings are both put back.
  for (const auto& [mark, spelling] : spellings)
    text.replace(text.find(mark), mark.size(), spelling);
  return text;
}

// Both changes go together: the kind of names is set for the whole character, and the skill is
// replaced by one with a description.
const std::vector<Change> kLongNames = {
    {"/skill_names", R"("long")"},
    {"/skills/0",
     R"({"category": "REF", "name": "Handgun", "description": " Pistols", "level": 4})"}};

// `changes` with the long names' changes before them.
std::vector<Change> with_long_names(std::vector<Change> changes) {
  // They have to come first. Put last, the change to /skills/0 would overwrite what a case sets in
  // that skill.
  changes.insert(changes.begin(), kLongNames.begin(), kLongNames.end());
  return changes;
}

struct Case {
  const char* what;
  std::string text;  // the whole document
};

// Writes each case's document and returns the schema's verdicts.
std::vector<std::string> verdicts_of(const TempDir& dir,
                                     const std::vector<Case>& cases) {
  // The files are named by the index of their case, which is how read_back finds them again.
  std::vector<std::string> files;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    files.push_back(dir / ("case" + std::to_string(i) + ".json"));
    write_file(files.back(), cases[i].text);
  }
  // One call for all the files, so that Python is started once per test and not once per case.
  return schema_verdicts(files);
}

// Expects verdicts_of to have written the files to the same directory before. The reader is given
// the very file the validator saw, by path and not on standard input.
Outcome read_back(const TempDir& dir, std::size_t index) {
  return run(Invocation{SYNTHRA_SHEET_BIN,
                        {"--json", dir / ("case" + std::to_string(index) + ".json")}});
}

}  // namespace

// Both sides must accept each document, and the reader's output must hold the same values as the
// input.
TEST(SchemaAndReader, WhatTheSchemaAcceptsIsReadAsTheValuesItHolds) {
  const std::string one = document({});
  // Many of these stand exactly on a limit, and the next test holds their neighbours one step
  // beyond: a role of 4067 bytes here and 4068 there, a short name of 28 and 29, a quirk with its
  // cost of 44 and 45, a feeling of 4063 and 4064, a heading of 4082 and 4083. The rank's start,
  // "Family rank: ", takes 13 bytes, so 4096 - 13 letters fill its line to 4096.
  const std::vector<Case> cases = {
      {"the character", one},
      {"an array of two", "[" + one + ", " + one + "]"},
      {"a version written 1.0", document({{"/version", "1.0"}})},
      {"a level written 7.0", document({{"/skills/0/level", "7.0"}})},
      {"a level written 7e0", document({{"/skills/0/level", "7e0"}})},
      {"an age written 17.0", document({{"/age", "17.0"}})},
      {"the widest numbers",
       document({{"/money", "-2147483648"}, {"/wage", "32767"},
                 {"/statistics/BTM", "-32768"}, {"/skills/0/level", "32767"}})},
      {"unemployed, no nature", document({{"/wage", "null"},
                                          {"/natures/vampire", "false"},
                                          {"/natures/psychic", "false"}})},
      {"a were-wolf with its notes",
       document({{"/natures/were_wolf",
                  R"({"quirks": [{"text": "Fear of Fire", "cost": -4},
                                 {"text": "Silver weapons cause 5 times normal damage."}],
                      "years": 32767, "heal_per_day": -32768})"}})},
      {"a tab inside a text", document({{"/role", R"("Solo\tCorporate")"}})},
      {"a long name whose description holds \" - \"",
       document(with_long_names({{"/skills/0/description", R"(" Pistols - revolvers")"}}))},
      {"a long name and description of 62 bytes together",
       document(with_long_names({{"/skills/0/name", text_of(30)},
                                 {"/skills/0/description", text_of(32)}}))},
      {"a short name of 28 bytes", document({{"/skills/0/name", text_of(28)}})},
      {"a quirk of 44 bytes with its cost",
       document({{"/natures/vampire/quirks/0/text", text_of(44)}})},
      {"a note of 4096 bytes", document({{"/natures/vampire/quirks/1/text", text_of(4096)}})},
      {"a role of 4067 bytes", document({{"/role", text_of(4067)}})},
      {"a role of 4067 bytes in two-byte characters",
       document({{"/role", text_of(4067, "\xc3\xa9")}})},
      {"a look line of 4067 bytes", document({{"/look/valued_possession", text_of(4067)}})},
      {"a person's role of 4067 bytes", document({{"/history/0/person/role", text_of(4067)}})},
      {"a person's look line of 4067 bytes",
       document({{"/history/0/person/hair", text_of(4067)}})},
      {"family lines of 4096 bytes",
       document({{"/family/parents", text_of(4096)},
                 {"/family/rank", json("Family rank: " + std::string(4096 - 13, 'r')).dump()}})},
      {"a feeling of 4063 bytes", document({{"/family/siblings/0/feeling", text_of(4063)}})},
      {"a psycat of 4087 bytes", document({{"/natures/psychic/psycat", text_of(4087)}})},
      {"a heading of 4082 bytes", document({{"/history/0/heading", text_of(4082)}})},
      {"an event line of 4096 bytes", document({{"/history/0/lines/0", text_of(4096)}})},
  };
  const TempDir dir;
  // Has to run before the loop, because it writes the files that read_back opens.
  const std::vector<std::string> verdicts = verdicts_of(dir, cases);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    EXPECT_EQ(verdicts[i], "valid");
    const Outcome o = read_back(dir, i);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    // A refused document has no JSON on its output, and parsing that would throw and end the
    // remaining cases.
    if (o.status == 0) {
      // The parsed values are compared, not the text. The library takes 7 and 7.0 as equal and
      // does not mind the order of members, so a changed spelling passes while a changed value
      // fails.
      EXPECT_EQ(json::parse(o.out), json::parse(cases[i].text));
    }
  }
}

// Every document breaks one limit. The validator must place the fault at the expected member, and
// the reader must refuse the document too.
TEST(SchemaAndReader, EachLimitTheSchemaStatesIsRefusedByBoth) {
  // Each line is acceptable by itself, so the number of lines is what is refused, at the list and
  // not at an entry.
  std::string five_lines = "[";
  for (int i = 0; i < 5; ++i) five_lines += std::string(i ? ", " : "") + "\"Event\"";
  five_lines += "]";
  // One more than the 120 skills a character may have, each of them valid.
  std::string many_skills = "[";
  for (int i = 0; i < 121; ++i)
    many_skills += std::string(i ? ", " : "") +
                   R"({"category": "INT", "name": "Skill", "level": 1})";
  many_skills += "]";
  // The two entries follow different limits. The first has a cost, and its text may take 44 bytes;
  // the second is a note without one and may take 4096.
  const char* const q0 = "/natures/vampire/quirks/0/text";
  const char* const note = "/natures/vampire/quirks/1/text";
  // A case with the pointer at which the validator must report the fault. The root is written "/",
  // as for the empty array.
  struct Refusal {
    const char* what;
    std::string text;
    const char* at;  // where the schema refuses it
  } const cases[] = {
      {"an empty array", "[]", "/"},
      {"an unknown version", document({{"/version", "2"}}), "/version"},
      {"a level that is no integer", document({{"/skills/0/level", "7.5"}}), "/skills/0/level"},
      {"a statistic beyond 16 bits", document({{"/statistics/INT", "32768"}}), "/statistics/INT"},
      {"money beyond 32 bits", document({{"/money", "2147483648"}}), "/money"},
      {"a wage beyond 16 bits", document({{"/wage", "-32769"}}), "/wage"},
      {"a level beyond 16 bits", document({{"/skills/0/level", "32768"}}), "/skills/0/level"},
      {"vampire years beyond 16 bits", document({{"/natures/vampire/years", "32768"}}),
       "/natures/vampire/years"},
      {"feeding days beyond 16 bits", document({{"/natures/vampire/feed_days", "32768"}}),
       "/natures/vampire/feed_days"},
      {"healing beyond 16 bits", document({{"/natures/vampire/heal_per_day", "-32769"}}),
       "/natures/vampire/heal_per_day"},
      {"were-wolf years beyond 16 bits",
       document({{"/natures/were_wolf", R"({"quirks": [], "years": 32768, "heal_per_day": 1})"}}),
       "/natures/were_wolf/years"},
      {"were-wolf healing beyond 16 bits",
       document({{"/natures/were_wolf", R"({"quirks": [], "years": 1, "heal_per_day": 32768})"}}),
       "/natures/were_wolf/heal_per_day"},
      {"a text holding a line feed", document({{"/role", R"("Solo\n")"}}), "/role"},
      {"a text holding a control character", document({{"/role", R"("So\u001blo")"}}), "/role"},
      {"a text ending in a space", document({{"/look/hair", R"("Braids ")"}}), "/look/hair"},
      {"a text ending in a tab", document({{"/look/hair", R"("Braids\t")"}}), "/look/hair"},
      {"a role of 4068 bytes", document({{"/role", text_of(4068)}}), "/role"},
      {"a look line of 4068 bytes", document({{"/look/clothing", text_of(4068)}}),
       "/look/clothing"},
      {"a person's role of 4068 bytes", document({{"/history/0/person/role", text_of(4068)}}),
       "/history/0/person/role"},
      {"a family line of 4097 bytes", document({{"/family/status", text_of(4097)}}),
       "/family/status"},
      {"a rank without its start", document({{"/family/rank", R"("Crime boss")"}}),
       "/family/rank"},
      {"a childhood without its start", document({{"/family/childhood", R"("Tenement")"}}),
       "/family/childhood"},
      {"a feeling of 4064 bytes", document({{"/family/siblings/0/feeling", text_of(4064)}}),
       "/family/siblings/0/feeling"},
      {"a psycat of 4088 bytes", document({{"/natures/psychic/psycat", text_of(4088)}}),
       "/natures/psychic/psycat"},
      {"no skill", document({{"/skills", "[]"}}), "/skills"},
      {"121 skills", document({{"/skills", many_skills}}), "/skills"},
      {"an empty short name", document({{"/skills/0/name", R"("")"}}), "/skills/0/name"},
      {"a short name of 29 bytes", document({{"/skills/0/name", text_of(29)}}), "/skills/0/name"},
      {"an empty long name", document(with_long_names({{"/skills/0/name", R"("")"}})),
       "/skills/0/name"},
      {"a long name holding \" - \"",
       document(with_long_names({{"/skills/0/name", R"("Hand - gun")"}})), "/skills/0/name"},
      {"a long name ending in \" -\"",
       document(with_long_names({{"/skills/0/name", R"("Handgun -")"}})), "/skills/0/name"},
      {"a long name ending in a space",
       document(with_long_names({{"/skills/0/name", R"("Handgun ")"}})), "/skills/0/name"},
      {"a long name of 63 bytes",
       document(with_long_names({{"/skills/0/name", text_of(63)},
                                 {"/skills/0/description", R"("")"}})),
       "/skills/0/name"},
      {"a quirk of 45 bytes with its cost", document({{q0, text_of(45)}}), q0},
      {"an empty quirk with its cost", document({{q0, R"("")"}}), q0},
      {"a cost of 10", document({{"/natures/vampire/quirks/0/cost", "10"}}),
       "/natures/vampire/quirks/0/cost"},
      {"a cost of -10", document({{"/natures/vampire/quirks/0/cost", "-10"}}),
       "/natures/vampire/quirks/0/cost"},
      {"an empty note", document({{note, R"("")"}}), note},
      {"a note of 4097 bytes", document({{note, text_of(4097)}}), note},
      {"an empty heading", document({{"/history/0/heading", R"("")"}}), "/history/0/heading"},
      {"a heading of 4083 bytes", document({{"/history/0/heading", text_of(4083)}}),
       "/history/0/heading"},
      {"an empty event line", document({{"/history/0/lines/0", R"("")"}}),
       "/history/0/lines/0"},
      {"an event line of 4097 bytes", document({{"/history/0/lines/0", text_of(4097)}}),
       "/history/0/lines/0"},
      {"an event line that reads as a person met",
       document({{"/history/0/lines/0", R"("Sex (Change if desired)   :  Male")"}}),
       "/history/0/lines/0"},
      {"five event lines", document({{"/history/0/lines", five_lines}}), "/history/0/lines"},
  };
  const TempDir dir;
  std::vector<Case> documents;
  // Copied in order, so that verdicts, files and `cases` share one index.
  for (const Refusal& c : cases) documents.push_back({c.what, c.text});
  const std::vector<std::string> verdicts = verdicts_of(dir, documents);
  for (std::size_t i = 0; i < documents.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    // The pointer is compared with the colon after it, so a fault at /skills/0 does not pass for
    // one at /skills. The validator's wording after that is left open.
    EXPECT_EQ(verdicts[i].rfind("refused at " + std::string(cases[i].at) + ": ", 0), 0u)
        << verdicts[i];
    // The reader's own message is not compared here, just that it fails and writes nothing to its
    // output.
    const Outcome o = read_back(dir, i);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
  }
}

// These documents pass the schema, so the reader is the one that has to refuse them.
TEST(SchemaAndReader, TheChecksLeftToTheReaderAreTheReaders) {
  // One year of history makes the age 17, so 18 is wrong. Names of 31 and 32 bytes each fit but
  // make 63 together, one over the 62 accepted. JSON Schema counts characters, so 2034 two-byte
  // ones pass it, while the reader counts 4068 bytes against its 4067. The note puts 12 letters
  // and 33 spaces before -4, which reads as a quirk with its cost, and the last one equals a line
  // that follows the quirks on the sheet.
  const std::vector<Case> cases = {
      {"an age that is not 16 and the years of history", document({{"/age", "18"}})},
      {"a long name and description of 63 bytes together",
       document(with_long_names({{"/skills/0/name", text_of(31)},
                                 {"/skills/0/description", text_of(32)}}))},
      {"a role of 2034 characters, 4068 bytes",
       document({{"/role", text_of(4068, "\xc3\xa9")}})},
      {"a note that reads as a quirk with its cost",
       document({{"/natures/vampire/quirks/1/text",
                  json(std::string("Fear of Fire") + std::string(33, ' ') + "-4").dump()}})},
      {"a note that reads as the line after the vampire's quirks",
       document({{"/natures/vampire/quirks/1/text", R"("You are not a lycanthrope.")"}})},
  };
  const TempDir dir;
  const std::vector<std::string> verdicts = verdicts_of(dir, cases);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    // Confirms that the schema does leave the check to the reader. If the schema came to cover it,
    // the case would belong in the test above.
    EXPECT_EQ(verdicts[i], "valid");
    const Outcome o = read_back(dir, i);
    EXPECT_EQ(o.status, 1);
    // Nothing may be written before the refusal, even where the fault lies deep in the document,
    // as with the notes.
    EXPECT_EQ(o.out, "");
  }
}
