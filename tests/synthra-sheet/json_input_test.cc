// JSON input is refused at the member that is wrong, in one short line,
// and read as it streams: an input is refused as soon as it passes a limit.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/runner.h"
#include "e2e/script.h"

namespace {

using nlohmann::json;

// The tests run synthra-sheet as a process of its own, give it JSON on standard input and compare
// its exit status, output and error text. The input starts from one valid character, taken from a
// real synthra run and converted by synthra-sheet itself. A test then splices a raw spelling into
// that text at a JSON pointer, so that numbers such as 7e0 and repeated members reach the reader
// exactly as written. The expected refusals are built from the same pointer, which ties each
// message to the member that was changed.
Outcome to_json(const std::string& input) {
  return run(Invocation{SYNTHRA_SHEET_BIN, {"--json"}, input});
}

// The JSON of a typical synthra character, age 20.
const json& character() {
  // The two programs run once, on the first call. Later calls share the result, so a test that
  // changes the character has to work on a copy.
  static const json j = [] {
    const Outcome o = run(Invocation{SYNTHRA_BIN, {}, script::typical()});
    return json::parse(to_json(o.file("charfile")).out);
  }();
  return j;
}

// The character's JSON text with the value at `pointer` written as `raw`,
// a JSON text of its own ("7.0", or "7, \"INT\": 8" for a second member).
std::string with_raw(const std::string& pointer, const std::string& raw) {
  json j = character();
  // The library would normalise a number's spelling and cannot hold a member twice, so a marker
  // string stands in the tree until the text is made.
  j[json::json_pointer(pointer)] = "@raw@";
  std::string text = j.dump(2);
  // The 7 characters are the five of @raw@ and its two quotes. Taking the quotes out too makes
  // `raw` stand as JSON and not as the inside of a string.
  text.replace(text.find("\"@raw@\""), 7, raw);
  return text;
}

std::string refused(const std::string& where, const std::string& what) {
  return "synthra-sheet: standard input: at " + where + ": " + what + "\n";
}

// Each member is tried one past both bounds, on both bounds and with a fraction, and each refusal
// has to name the member's own range.
TEST(JsonInput, EveryBoundedIntegerIsCheckedAgainstBothBoundsAtItsMember) {
  struct Bounds {
    std::string pointer;
    // Wider than the members themselves, so that min - 1 and max + 1 do not overflow even for the
    // 32-bit money.
    long long min, max;
  };
  const std::vector<Bounds> bounds = {
      {"/statistics/INT", -32768, 32767},
      {"/money", -2147483648LL, 2147483647},
      {"/wage", -32768, 32767},
      {"/skills/2/level", -32768, 32767},
      {"/age", 20, 20},  // 16 and a year for each of the 4 years of history
      {"/history/3/age", 19, 19},
  };
  for (const Bounds& b : bounds) {
    SCOPED_TRACE(b.pointer);
    const std::string range = "an integer from " + std::to_string(b.min) +
                              " to " + std::to_string(b.max);
    for (long long outside : {b.min - 1, b.max + 1, 0LL}) {
      // 0 lies within the 16-bit and 32-bit ranges and is skipped there. For the two ages it is a
      // third value outside: /age is tried with 19, 21 and 0.
      if (outside >= b.min && outside <= b.max) continue;
      const Outcome o = to_json(with_raw(b.pointer, std::to_string(outside)));
      EXPECT_EQ(o.status, 1) << outside;
      EXPECT_EQ(o.err, refused(b.pointer, "the number is out of range: "
                                          "expected " + range))
          << outside;
    }
    for (long long inside : {b.min, b.max}) {
      const Outcome o = to_json(with_raw(b.pointer, std::to_string(inside)));
      EXPECT_EQ(o.status, 0) << inside << ": " << o.err;
      EXPECT_EQ(json::parse(o.out)[json::json_pointer(b.pointer)], inside);
    }
    // A fraction is refused for its kind before its size: 7.5 is also below the 20 that /age
    // needs, yet the message does not speak of the range being passed.
    const Outcome fraction = to_json(with_raw(b.pointer, "7.5"));
    EXPECT_EQ(fraction.err, refused(b.pointer, "expected " + range));
  }
}

TEST(JsonInput, AWholeNumberWithAFractionOrExponentIsThatInteger) {
  for (const char* seven : {"7.0", "7e0", "0.7E1", "70e-1"}) {
    SCOPED_TRACE(seven);
    const Outcome o = to_json(with_raw("/statistics/REF", seven));
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(json::parse(o.out)["statistics"]["REF"], 7);
  }
  const Outcome version = to_json(with_raw("/version", "1.0"));
  EXPECT_EQ(version.status, 0) << version.err;
  // The whole output is compared, so the 1.0 must leave no trace in what is written.
  EXPECT_EQ(version.out, to_json(character().dump()).out);
  EXPECT_EQ(to_json(with_raw("/version", "1.5")).err,
            refused("/version", "expected the format's version, 1"));
  // 1e-400 is too small for a double and would round to 0, which is in range. The refusal shows
  // that the number is judged by its digits.
  EXPECT_EQ(to_json(with_raw("/statistics/REF", "1e-400")).err,
            refused("/statistics/REF", "expected an integer from -32768 to 32767"));
}

TEST(JsonInput, AMemberGivenTwiceIsRefusedAtThatMember) {
  for (const std::string& pointer :
       {std::string("/statistics/INT"), std::string("/money"),
        std::string("/history/0/heading")}) {
    SCOPED_TRACE(pointer);
    const std::string name = pointer.substr(pointer.rfind('/') + 1);
    // The second member repeats the value of the first, so what is refused is the repetition and
    // not a conflict. For /statistics/INT with a value of 6 the text becomes "INT": 6, "INT": 6.
    const std::string value =
        character()[json::json_pointer(pointer)].dump();
    const Outcome o =
        to_json(with_raw(pointer, value + ", \"" + name + "\": " + value));
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, refused(pointer, "a member given twice"));
  }
}

TEST(JsonInput, EachFaultIsToldInOneShortLineAtItsPlace) {
  // Every skill gets a description, as long names have one, so that the dash in the second skill's
  // name is the fault met.
  const std::string long_names = [] {
    json j = character();
    j["skill_names"] = "long";
    for (json& skill : j["skills"]) skill["description"] = "x";
    j["skills"][1]["name"] = "Hand - Foot";
    return j.dump();
  }();
  struct Case {
    const char* what;
    std::string input;
    std::string message;  // after "synthra-sheet: standard input"
  };
  // Columns count bytes from 1, and a byte-order mark is not counted: in {"format": } the closing
  // brace is byte 12. The unterminated text has 10 bytes before its 1048576 letters, so the input
  // ends at column 1048587, and 20 of those bytes are quoted. In the last case a space follows the
  // character, which puts the brace at its size plus 2.
  const std::vector<Case> cases = {
      {"white space only", " \n\t\r\n ", ": empty input"},
      {"text after white space, taken for JSON", "\n Dear diary,\n",
       ":2:2: not a synthra or fateline sheet, nor synthra-sheet JSON: "
       "expected a character object or an array of them"},
      {"a byte-order mark before a fault",
       "\xEF\xBB\xBF{\"format\": }",
       ":1:12: invalid JSON: expected a value near \"{\\\"format\\\": }\""},
      {"CRLF line ends before a fault", "{\r\n\"format\":\r\n }",
       ":3:2: invalid JSON: expected a value near "
       "\"{\\r\\n\\\"format\\\":\\r\\n }\""},
      {"a megabyte of unterminated text",
       "{\"role\": \"" + std::string(1 << 20, 'a'),
       ":1:1048587: invalid JSON: the input ends inside a text near \"" +
           std::string(20, 'a') + "\""},
      {"a byte that is not UTF-8, quoted escaped", "{\"ro\xFFle\": 1}",
       ":1:5: invalid JSON: bytes that are not UTF-8 inside a text near "
       "\"{\\\"ro\\xffle\\\": 1}\""},
      {"a long value", with_raw("/look/hair", json(std::string(10 << 20, 'h')).dump()),
       ": at /look/hair: expected a text of at most 4067 bytes"},
      {"a value a byte over its line", with_raw("/look/hair", json(std::string(4068, 'h')).dump()),
       ": at /look/hair: expected a text of at most 4067 bytes"},
      {"a value ending in a space, which the sheet would not keep",
       with_raw("/role", "\"Solo \""),
       ": at /role: expected a text that does not end in a space or tab"},
      {"a long name holding the dash before its description", long_names,
       ": at /skills/1/name: expected a name without \" - \", which stands "
       "between a long name and its description"},
      {"an event line that reads as the person met",
       with_raw("/history/0/lines",
                "[\"Sex (Change if desired)   :  Male\"]"),
       ": at /history/0/lines/0: expected a line that does not begin "
       "\"Sex (Change if desired)   :  \", as the person met does"},
      {"text after the character", character().dump() + " {}",
       ":1:" + std::to_string(character().dump().size() + 2) +
           ": invalid JSON: expected the end of the input after the value "
           "near \""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome o = to_json(c.input);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    const std::string start = "synthra-sheet: standard input" + c.message;
    // Just the start is compared, as the last case stops at the opening quote of an excerpt that
    // depends on the character.
    EXPECT_EQ(o.err.substr(0, start.size()), start);
    // Holds for the inputs of a megabyte and more as well: a long value must not be echoed back.
    EXPECT_LT(o.err.size(), 200u);
    // The first line feed is also the last byte, so the message is a single line.
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1);
  }
}

TEST(JsonInput, AnInputIsRefusedAsSoonAsItPassesALimit) {
  // What follows the entry too many is never read: not even its syntax.
  json j = character();
  const json skill = j["skills"][0];
  std::string skills;
  // With 120 skills allowed, the last of these 121 is the one too many. They go in front of the
  // character's own skills, and the broken syntax follows them directly.
  for (int i = 0; i < 121; ++i) skills += skill.dump() + ",";
  std::string text = j.dump();
  const std::string start = "\"skills\":[";
  text.insert(text.find(start) + start.size(), skills + "}}}} not JSON");
  EXPECT_EQ(to_json(text).err,
            refused("/skills", "expected at most 120 entries"));
  // The member's name is enough to refuse it. Reading on into the million open brackets would end
  // in a syntax error instead.
  EXPECT_EQ(to_json("{\"family\": {\"pets\": [" + std::string(1 << 20, '[')).err,
            refused("/family", "unexpected member \"pets\""));
}

}  // namespace
