// Names and quoted bytes in messages: always one line of printable text,
// a user's name shown as typed whenever it is text.
#include <gtest/gtest.h>

#include <string>

#include "shown_text.h"

namespace {

struct Case {
  const char* bytes;
  const char* shown;   // as a name
  const char* quoted;  // as bytes quoted from JSON
};

TEST(ShownText, ANameThatIsTextStandsAsTypedAndQuotedBytesAreAlwaysEscaped) {
  const Case cases[] = {
      {"Razor.txt", "Razor.txt", "\"Razor.txt\""},
      // Text, so the backslash and quote of a name stay as they are.
      {"a\\b \"c\"", "a\\b \"c\"", "\"a\\\\b \\\"c\\\"\""},
      {"Zoë", "Zoë", "\"Zo\\xc3\\xab\""},
      // Not text: escaped, and then a backslash is escaped too, so the
      // escapes read one way.
      {"a\\b\nc", "a\\\\b\\nc", "\"a\\\\b\\nc\""},
      {"Zoë\t\r", "Zoë\\t\\r", "\"Zo\\xc3\\xab\\t\\r\""},
      {"\x1b[1m\x7f", "\\x1b[1m\\x7f", "\"\\x1b[1m\\x7f\""},
      // A character cut short, and a byte that begins none.
      {"x\xc3", "x\\xc3", "\"x\\xc3\""},
      {"\xff\xe2\x82\xac", "\\xff€", "\"\\xff\\xe2\\x82\\xac\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(sheet::shown_name(c.bytes), c.shown);
    EXPECT_EQ(sheet::quoted(c.bytes), c.quoted);
  }
}

}  // namespace
