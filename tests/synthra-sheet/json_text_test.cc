// The JSON text the writer lays out by itself is the JSON library's own
// dump(2), byte for byte, at the top and nested inside an array.
#include "json_text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace {

using ordered = nlohmann::ordered_json;

// `text` with every line after the first indented by one level.
std::string nested(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '\n') out += "  ";
  }
  return out;
}

}  // namespace

TEST(JsonText, LaysOutEveryValueAsTheLibraryDoes) {
  const ordered values[] = {
      ordered::object(),
      ordered::array(),
      nullptr,
      true,
      false,
      0,
      -32768,
      2147483647,
      std::uint64_t{18446744073709551615u},
      "",
      "Mirrored sunglasses",
      "quote \" backslash \\ slash /",
      "\b\f\n\r\t and \x01 \x1f \x7f",
      "Æsir, 東京, 🙂",
      ordered::parse(R"({"a": {}, "b": [], "c": [1, [2, {"d": null}]],
                         "z": {"y": "x"}, "Intelligence": 7})"),
      ordered::parse(R"([[[]], {"": ""}, [{}], -1])"),
  };
  for (const ordered& value : values) {
    SCOPED_TRACE(value.dump());
    std::string top;
    sheet::write_json(value, 0, top);
    EXPECT_EQ(top, value.dump(2));
    std::string inside = "[\n  ";
    sheet::write_json(value, 1, inside);
    EXPECT_EQ(inside, nested("[\n" + value.dump(2)));
  }
}
