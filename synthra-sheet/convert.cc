#include "convert.h"

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "foundry_actor.h"
#include "html_cards.h"
#include "html_sheet.h"
#include "json_reader.h"
#include "json_sheet.h"
#include "line_reader.h"
#include "text_sheet.h"

namespace sheet {

namespace {

class TextWriter : public Writer {
 public:
  void add(const Character& c, std::string_view) override { write_text(c, buffer_); }
  void end() override {}
};

// One object for one character from one input; otherwise an array. The
// first character waits until the second (or the end) shows which.
class JsonWriter : public Writer {
 public:
  explicit JsonWriter(bool array) : array_(array) {}
  void hold_array() override { array_ = true; }
  void add(const Character& c, std::string_view) override {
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

// The writers of one printable page: its start, each character's part of
// it (numbered from 1) and its end.
struct PageParts {
  void (*start)(std::string& out, std::span<const std::string> names);
  void (*character)(const Character& c, int number, std::string_view name,
                    std::string& out);
  void (*end)(std::string& out);
};

constexpr PageParts kSheetPage = {write_html_start, write_html_sheet,
                                  write_html_end};
constexpr PageParts kCardPage = {write_cards_start, write_card,
                                 write_cards_end};

// The page's title names every character, so the page waits, whole, for
// the end of the run.
class HtmlWriter : public Writer {
 public:
  explicit HtmlWriter(const PageParts& parts) : parts_(parts) {}
  void add(const Character& c, std::string_view name) override {
    names_.emplace_back(name);
    parts_.character(c, static_cast<int>(names_.size()), name, body_);
  }
  void end() override {
    parts_.start(buffer_, names_);
    buffer_ += body_;
    body_.clear();
    parts_.end(buffer_);
  }

 private:
  const PageParts& parts_;
  std::vector<std::string> names_;
  std::string body_;
};

// The actor file of the run's one character.
class FoundryWriter : public Writer {
 public:
  explicit FoundryWriter(std::string name) : name_(std::move(name)) {}
  void add(const Character& c, std::string_view) override {
    write_foundry_actor(c, name_, buffer_);
  }
  void end() override {}

 private:
  std::string name_;
};

// Takes a UTF-8 byte-order mark off the start of the stream, as an editor
// may save one there; any other bytes are left to be read.
void skip_byte_order_mark(std::FILE* stream) {
  static constexpr unsigned char mark[] = {0xEF, 0xBB, 0xBF};
  int taken[3];
  std::size_t n = 0;
  while (n < 3 && (taken[n] = getc_unlocked(stream)) == mark[n]) ++n;
  if (n == 3) return;
  if (taken[n] != EOF) std::ungetc(taken[n], stream);
  while (n > 0) std::ungetc(mark[--n], stream);
}

}  // namespace

std::unique_ptr<Writer> make_writer(Format format, bool several,
                                    const std::string& name) {
  switch (format) {
    case Format::foundry:
      return std::make_unique<FoundryWriter>(name);
    case Format::json:
      return std::make_unique<JsonWriter>(several);
    case Format::text:
      return std::make_unique<TextWriter>();
    case Format::cards:
      return std::make_unique<HtmlWriter>(kCardPage);
    case Format::html:
      break;
  }
  return std::make_unique<HtmlWriter>(kSheetPage);
}

bool is_json_start(int first) {
  return first == '{' || first == '[' || first == ' ' || first == '\n' ||
         first == '\t' || first == '\r';
}

bool read_input(std::FILE* stream, const std::string& name,
                const std::function<void(const Character&)>& each,
                std::string& error, const std::function<void()>& on_array) {
  skip_byte_order_mark(stream);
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
