// The JSON tokenizer as a library: each text and number token, valid or
// not, gives the value or the message it must, and a text is taken exactly
// when an independent JSON reader takes it, as the same bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "json_pull.h"

namespace {

using sheet::JsonPull;

// Holds the result of either reader below: read_text fills `text`, read_number fills `number`, and
// both set `ok` and `error`.
struct Token {
  bool ok = false;
  std::string text;
  JsonPull::Number number;
  std::string error;
};

// Reads `json` as one text token, then the end of the input.
Token read_text(std::string json) {
  // The parameter is taken by value because fmemopen needs a writable buffer; it lives until the
  // function returns, after the stream is closed.
  Token t;
  std::FILE* stream = fmemopen(json.data(), json.size(), "r");
  JsonPull in(stream);
  bool longer = false;
  // The token and the end of the input must both be accepted. When the text is refused, && skips
  // at_end, so the error kept is the text's own. `longer` is not looked at, as no text in the
  // tables comes near 4096 bytes.
  t.ok = in.text(t.text, 4096, longer) && in.at_end();
  t.error = in.error();
  std::fclose(stream);
  return t;
}

// Reads `json` as one number token, then the end of the input.
Token read_number(std::string json) {
  Token t;
  std::FILE* stream = fmemopen(json.data(), json.size(), "r");
  JsonPull in(stream);
  t.ok = in.number(t.number) && in.at_end();
  t.error = in.error();
  std::fclose(stream);
  return t;
}

// True when nlohmann-json reads the bytes as the text `value`.
bool independent_reading(const std::string& json, const std::string& value) {
  // The last argument turns exceptions off: broken input gives a discarded value, which has to be
  // ruled out before the type and the text are asked for.
  const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  return !j.is_discarded() && j.is_string() && j.get<std::string>() == value;
}

bool independently_refused(const std::string& json) {
  return nlohmann::json::parse(json, nullptr, false).is_discarded();
}

TEST(JsonPull, TextsOfEveryEscapeAndEveryLengthOfUtf8) {
  const struct {
    const char* what;
    std::string json;
    // A std::string, not a C string, because one value holds a NUL in its middle; that row gives
    // the length 3 so the text does not stop at "a".
    std::string value;
  } cases[] = {
      {"plain", R"("Wear")", "Wear"},
      {"empty", R"("")", ""},
      {"every simple escape", R"("\" \\ \/ \b \f \n \r \t")", "\" \\ / \b \f \n \r \t"},
      {"a solidus escaped alone", R"("a\/b")", "a/b"},
      {"\\u of one byte", R"("\u0041\u007f")", "A\x7f"},
      {"\\u of NUL", R"("a\u0000b")", std::string("a\0b", 3)},
      {"\\u of two bytes", R"("\u0080\u00e9\u07FF")", "\xC2\x80\xC3\xA9\xDF\xBF"},
      {"\\u of three bytes", R"("\u0800\u20AC\uffff")", "\xE0\xA0\x80\xE2\x82\xAC\xEF\xBF\xBF"},
      {"\\u just outside the surrogates", R"("\ud7ff\ue000")", "\xED\x9F\xBF\xEE\x80\x80"},
      {"a surrogate pair", R"("\uD83D\uDE00")", "\xF0\x9F\x98\x80"},
      {"the first and the last pair", R"("\ud800\udc00\udbff\udfff")",
       "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
      {"UTF-8 of two bytes", "\"\xC2\x80\xC3\xA9\xDF\xBF\"", "\xC2\x80\xC3\xA9\xDF\xBF"},
      {"UTF-8 of three bytes", "\"\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\"",
       "\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF"},
      {"UTF-8 of four bytes", "\"\xF0\x90\x80\x80\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF\"",
       "\xF0\x90\x80\x80\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Token t = read_text(c.json);
    EXPECT_TRUE(t.ok) << t.error;
    EXPECT_EQ(t.text, c.value);
    // Checks the table as well as the tokenizer: a wrong expected value would fail here too.
    EXPECT_TRUE(independent_reading(c.json, c.value));
  }
}

TEST(JsonPull, BrokenTextsAreRefusedWithTheirFault) {
  const std::string unknown = "an unknown escape inside a text";
  const std::string hex = "expected four hexadecimal digits after \\u";
  const std::string high = "a \\u escape of a lone high surrogate";
  const std::string low = "a \\u escape of a lone low surrogate";
  const std::string utf8 = "bytes that are not UTF-8 inside a text";
  // The overlong rows hold the largest value that needs fewer bytes, or a value well inside it: C1
  // BF would be 7F, E0 9F BF would be 7FF and F0 8F BF BF would be FFFF. ED A0 80 and ED BF BF
  // would be the first and last surrogates, and F4 90 80 80 would be 110000, one past the last
  // code point 10FFFF.
  const struct {
    const char* what;
    std::string json;
    std::string fault;  // in the message after "invalid JSON: "
  } cases[] = {
      {"an unknown escape", R"("\x41")", unknown},
      {"an escaped apostrophe", R"("\'")", unknown},
      {"\\u of three digits", R"("\u004")", hex},
      {"\\u of a letter past f", R"("\u00g0")", hex},
      {"a lone low surrogate", R"("\udc00")", low},
      {"a lone high surrogate", R"("\ud800")", high},
      {"a high surrogate before a letter", R"("\ud800a")", high},
      {"a high surrogate before another escape", R"("\ud800\n")", high},
      {"two high surrogates", R"("\ud800\udbff")", high},
      {"a high surrogate before a character", R"("\ud800\u0041")", high},
      {"a high surrogate before one past the low ones", R"("\ud800\ue000")", high},
      {"a raw control character", "\"a\x01\"", "a control character inside a text"},
      {"a raw line feed", "\"a\nb\"", "a control character inside a text"},
      {"no closing quote", "\"abc", "the input ends inside a text"},
      {"a lone continuation byte", "\"\x80\"", utf8},
      {"a lead byte of no sequence", "\"\xF5\x80\x80\x80\"", utf8},
      {"an overlong two bytes", "\"\xC0\xAF\"", utf8},
      {"an overlong two bytes, the last lead", "\"\xC1\xBF\"", utf8},
      {"an overlong three bytes", "\"\xE0\x9F\xBF\"", utf8},
      {"an overlong four bytes", "\"\xF0\x8F\xBF\xBF\"", utf8},
      {"a surrogate in UTF-8", "\"\xED\xA0\x80\"", utf8},
      {"the last surrogate in UTF-8", "\"\xED\xBF\xBF\"", utf8},
      {"past the last code point", "\"\xF4\x90\x80\x80\"", utf8},
      {"a sequence cut by the quote", "\"\xE2\x82\"", utf8},
      {"a sequence cut by the end", "\"\xF0\x9F\x98", utf8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Token t = read_text(c.json);
    EXPECT_FALSE(t.ok);
    EXPECT_NE(t.error.find("invalid JSON: "), std::string::npos) << t.error;
    // Looks for the fault anywhere in the message, since the place stands before it and the quoted
    // bytes after it.
    EXPECT_NE(t.error.find(c.fault), std::string::npos) << t.error;
    EXPECT_TRUE(independently_refused(c.json));
  }
}

TEST(JsonPull, NumbersAtTheLimitsOfTheirKinds) {
  using Is = JsonPull::Number::Is;
  // The kind follows the exact value, not the spelling: 70E-1 is the integer 7, and 1e-400 is a
  // fraction although a double would round it to zero. The 64-bit limits are integers, and one
  // step past either is out of range. The 0 in rows that are not integers is only a filler.
  const struct {
    std::string json;
    Is is;
    std::int64_t value;
  } cases[] = {
      {"0", Is::integer, 0},
      {"-0", Is::integer, 0},
      {"7.0", Is::integer, 7},
      {"7e0", Is::integer, 7},
      {"70E-1", Is::integer, 7},
      {"0.7e1", Is::integer, 7},
      {"1.5", Is::fraction, 0},
      {"1e-400", Is::fraction, 0},
      {"9223372036854775807", Is::integer, INT64_MAX},
      {"-9223372036854775808", Is::integer, INT64_MIN},
      {"9223372036854775808", Is::out_of_range, 0},
      {"-9223372036854775809", Is::out_of_range, 0},
      {"1e19", Is::out_of_range, 0},
      {"1e400", Is::out_of_range, 0},
      {"1" + std::string(5000, '0'), Is::out_of_range, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json.substr(0, 40));
    const Token t = read_number(c.json);
    // A number out of range is still a well-formed token, so reading it succeeds and only its kind
    // tells the caller.
    ASSERT_TRUE(t.ok) << t.error;
    EXPECT_EQ(t.number.is, c.is);
    // `value` is compared for integers alone; the other kinds promise nothing about it here.
    if (c.is == Is::integer) {
      EXPECT_EQ(t.number.value, c.value);
    }
    // The token keeps at most its first 40 bytes: the number of 5001 digits comes back as a 1 and
    // 39 zeros, while shorter ones come back whole and as spelled.
    EXPECT_EQ(t.number.text, c.json.substr(0, 40));
  }
}

TEST(JsonPull, BrokenNumbersAreRefusedWithTheirFault) {
  // In the last row the number 1 itself is well formed; the refusal comes from at_end, which meets
  // the x. The other rows fail inside the number or before it starts.
  const struct {
    std::string json;
    std::string fault;
  } cases[] = {
      {"01", "a number with a leading zero"},
      {"-01", "a number with a leading zero"},
      {"-", "expected a digit in a number"},
      {"-a", "expected a digit in a number"},
      {"1.", "expected a digit after the decimal point"},
      {"1.e3", "expected a digit after the decimal point"},
      {"1e", "expected a digit in the exponent"},
      {"1e+", "expected a digit in the exponent"},
      {"+1", "expected a value"},
      {".5", "expected a value"},
      {"1x", "expected the end of the input after the value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const Token t = read_number(c.json);
    EXPECT_FALSE(t.ok);
    EXPECT_NE(t.error.find(c.fault), std::string::npos) << t.error;
    EXPECT_TRUE(independently_refused(c.json));
  }
}

// A message names the place of the fault and quotes the bytes about it.
TEST(JsonPull, AnErrorNamesItsLineAndColumn) {
  // Lines and columns count from 1. After the line feed come two spaces, the quote, a, b and the
  // backslash in columns 1 to 6, so column 7 is the q, the byte that makes the escape unknown. The
  // message starts with a colon because the tokenizer was given no input name.
  const Token t = read_text("\n  \"ab\\q\"");
  EXPECT_EQ(t.error, R"(:2:7: invalid JSON: an unknown escape inside a text near "\n  \"ab\\q\"")");
}

}  // namespace
