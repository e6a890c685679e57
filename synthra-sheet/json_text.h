// JSON text written as it is produced, laid out as the JSON library's
// dump(2) lays it out: two spaces a level, one member or element a line,
// and "{}" and "[]" for empty ones; or all on one line, as its dump()
// lays it out, for files of one document a line. Nothing is built in memory first, so a
// character costs no tree of values and no second pass.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sheet {

class JsonText {
 public:
  // Appends to `out`, as if the first value stood `depth` levels deep: its
  // first line at the caller's place, every later line indented for that
  // depth.
  explicit JsonText(std::string& out, int depth = 0);

  // Appends to `out` on one line, with no space between the tokens.
  static JsonText one_line(std::string& out);

  // A member's name; its value comes next.
  JsonText& key(std::string_view name);

  // Opens or closes an object or an array; an empty one reads "{}" or "[]".
  JsonText& open_object();
  JsonText& close_object();
  JsonText& open_array();
  JsonText& close_array();

  // The values. Texts are UTF-8 already (every reader checks them), so
  // only quotes, backslashes and control characters are escaped.
  JsonText& text(std::string_view text);
  JsonText& number(std::int64_t number);
  JsonText& boolean(bool truth);
  JsonText& null();

 private:
  // Starts the next member or element on a line of its own, after a comma
  // when it is not the first.
  void next_line();
  // Starts a value: in an array, on a line of its own.
  void start_value();
  JsonText& open(char bracket);
  JsonText& close(char bracket);
  void indent(std::size_t levels);

  std::string& out_;
  int depth_;
  bool one_line_ = false;
  // For each open object or array: whether it holds a member yet, and
  // whether it is an array.
  struct Level {
    bool array;
    bool empty;
  };
  std::vector<Level> open_;
};

}  // namespace sheet
