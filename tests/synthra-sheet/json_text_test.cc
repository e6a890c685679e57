// The JSON text written as it is produced is laid out as the JSON
// library's own dump(2), byte for byte, at the top and nested in an array.
#include "json_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using ordered = nlohmann::ordered_json;
using sheet::JsonText;

// What `write` gives at the top, and inside an array as its only element.
std::string at_top(const std::function<void(JsonText&)>& write) {
  std::string out;
  // The writer appends to `out`, which therefore has to be declared before it and outlive it.
  JsonText text(out);
  write(text);
  return out;
}
std::string in_array(const std::function<void(JsonText&)>& write) {
  // The bracket, line feed and first indent are written by hand. The depth of 1 given to the
  // writer has to indent just the lines after the value's first.
  std::string out = "[\n  ";
  JsonText text(out, 1);
  write(text);
  // Read while the writer still exists, so the text must be complete in `out` once `write`
  // returns.
  return out + "\n]";
}

}  // namespace

TEST(JsonText, LaysOutEveryValueAsTheLibraryDoes) {
  // The string with a NUL is given with its length of 3, since a plain literal would end at the
  // NUL.
  const std::function<void(JsonText&)> values[] = {
      [](JsonText& j) { j.open_object().close_object(); },
      [](JsonText& j) { j.open_array().close_array(); },
      [](JsonText& j) { j.null(); },
      [](JsonText& j) { j.boolean(true); },
      [](JsonText& j) { j.boolean(false); },
      [](JsonText& j) { j.number(0); },
      [](JsonText& j) { j.number(-32768); },
      [](JsonText& j) { j.number(INT64_MIN); },
      [](JsonText& j) { j.number(INT64_MAX); },
      [](JsonText& j) { j.text(""); },
      [](JsonText& j) { j.text("quote \" backslash \\ slash /"); },
      [](JsonText& j) { j.text("\b\f\n\r\t and \x01 \x1f \x7f"); },
      [](JsonText& j) { j.text(std::string_view("a\0b", 3)); },
      [](JsonText& j) { j.text("Æsir, 東京, 🙂"); },
      [](JsonText& j) {
        // Holds empty and filled containers side by side, because an empty one stays on its line
        // while a filled one is broken over several.
        j.open_object()
            .key("a").open_object().close_object()
            .key("b").open_array().close_array()
            .key("c").open_array().number(1).open_array().number(2)
            .open_object().key("d").null().close_object()
            .close_array().close_array()
            .key("z").open_object().key("y").text("x").close_object()
            .key("").text("")
            .close_object();
      },
      [](JsonText& j) {
        j.open_array()
            .open_array().open_array().close_array().close_array()
            .open_object().key("k").boolean(false).close_object()
            .open_array().open_object().close_object().close_array()
            .number(-1)
            .close_array();
      },
  };
  for (const auto& write : values) {
    const std::string top = at_top(write);
    SCOPED_TRACE(top);
    // Parsing throws if the text is not JSON, which fails the test. The ordered type keeps the
    // members as written, where the plain one would sort the empty key before "a".
    EXPECT_EQ(top, ordered::parse(top).dump(2));
    const std::string inside = in_array(write);
    EXPECT_EQ(inside, ordered::parse(inside).dump(2));
  }
}
