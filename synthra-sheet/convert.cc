#include "convert.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>

#include "html_sheet.h"
#include "json_sheet.h"
#include "line_reader.h"
#include "text_sheet.h"

namespace sheet {

namespace {

using nlohmann::json;

class TextWriter : public Writer {
 public:
  void add(const Character& c) override { write_text(c, buffer_); }
  void end() override {}
};

// One object for one character from one input; otherwise an array. The
// first character waits until the second (or the end) shows which.
class JsonWriter : public Writer {
 public:
  explicit JsonWriter(bool array) : array_(array) {}
  void hold_array() override { array_ = true; }
  void add(const Character& c) override {
    if (!array_ && !first_) {
      first_ = c;
      return;
    }
    array_ = true;
    open_array();
    element(c);
  }
  void end() override {
    if (!array_) {
      if (first_) {
        write_json(*first_, 0, buffer_);
        buffer_ += '\n';
      }
      return;
    }
    open_array();
    buffer_ += elements_ == 0 ? "]\n" : "\n]\n";
  }

 private:
  void open_array() {
    if (opened_) return;
    buffer_ += "[\n";
    opened_ = true;
    if (first_) element(*first_);
    first_.reset();
  }
  // An element of the array, one level deep.
  void element(const Character& c) {
    buffer_ += elements_++ == 0 ? "  " : ",\n  ";
    write_json(c, 1, buffer_);
  }
  bool array_;
  bool opened_ = false;
  int elements_ = 0;
  std::optional<Character> first_;  // waiting to be written
};

class HtmlWriter : public Writer {
 public:
  void add(const Character& c) override {
    if (count_++ == 0) write_html_start(buffer_);
    write_html_sheet(c, count_, buffer_);
  }
  void end() override {
    if (count_ == 0) write_html_start(buffer_);
    write_html_end(buffer_);
  }

 private:
  int count_ = 0;
};

// "name:LINE:COLUMN: invalid JSON: ..." from the parser's message, or
// "name: invalid JSON: ..." when it gives no place (a number too large).
std::string json_syntax_error(const std::string& name, const char* what) {
  std::string message = what;
  int line = 0, column = 0;
  const std::size_t at = message.find(" at line ");
  if (at != std::string::npos &&
      std::sscanf(message.c_str() + at, " at line %d, column %d", &line,
                  &column) == 2) {
    const std::size_t colon = message.find(": ", at);
    return name + ":" + std::to_string(line) + ":" + std::to_string(column) +
           ": invalid JSON: " +
           (colon == std::string::npos ? message : message.substr(colon + 2));
  }
  const std::size_t bracket = message.find("] ");
  return name + ": invalid JSON: " +
         (bracket == std::string::npos ? message : message.substr(bracket + 2));
}

bool read_json(std::FILE* stream, const std::string& name,
               const std::function<void(const Character&)>& each,
               std::string& error, const std::function<void()>& on_array) {
  bool array = false;
  std::size_t index = 0;
  // In an array each element is read, handed on and dropped as soon as it
  // is complete, so one character at a time is held.
  auto element = [&](int depth, json::parse_event_t event, json& parsed) {
    if (depth == 0 && event == json::parse_event_t::array_start) {
      array = true;
      if (on_array) on_array();
      return true;
    }
    if (!array || depth != 1) return true;
    if (event != json::parse_event_t::object_end &&
        event != json::parse_event_t::array_end &&
        event != json::parse_event_t::value)
      return true;
    Character c;
    const std::string where = std::string(1, '/') + std::to_string(index);
    if (error.empty() && from_json(parsed, name, where, c, error))
      each(c);
    ++index;
    return false;
  };
  json document;
  try {
    document = json::parse(stream, element);
  } catch (const json::exception& e) {  // a syntax error, a number too large
    error = json_syntax_error(name, e.what());
    return false;
  }
  if (!error.empty()) return false;
  if (array) {
    if (index == 0) {
      error = name + ": an empty array: expected at least one character";
      return false;
    }
    return true;
  }
  Character c;
  if (!from_json(document, name, "", c, error)) return false;
  each(c);
  return true;
}

}  // namespace

std::unique_ptr<Writer> make_writer(Format format, bool several) {
  switch (format) {
    case Format::json:
      return std::make_unique<JsonWriter>(several);
    case Format::text:
      return std::make_unique<TextWriter>();
    case Format::html:
      break;
  }
  return std::make_unique<HtmlWriter>();
}

bool is_json_start(int first) {
  return first == '{' || first == '[' || first == ' ' || first == '\n' ||
         first == '\t' || first == '\r';
}

bool read_input(std::FILE* stream, const std::string& name,
                const std::function<void(const Character&)>& each,
                std::string& error, const std::function<void()>& on_array) {
  const int first = getc_unlocked(stream);
  if (first != EOF) std::ungetc(first, stream);
  if (is_json_start(first)) return read_json(stream, name, each, error, on_array);
  LineReader in(stream, name);
  do {
    Character c;
    if (!read_text(in, c)) {
      error = in.error();
      return false;
    }
    each(c);
  } while (in.peek() != nullptr);
  if (in.failed()) {
    error = in.error();
    return false;
  }
  return true;
}

}  // namespace sheet
