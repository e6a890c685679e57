/*
 * Appends JSON to the caller's string as calls arrive, keeping a stack of open brackets to decide
 * on commas and indents. Array elements get theirs through start_value(); in an object key() does
 * that work, so a key must come before each value. The caller must pair opens with closes of the
 * same kind.
 */
#include "json_text.h"

#include <charconv>

namespace sheet {

namespace {

void write_string(std::string_view text, std::string& out) {
  out += '"';
  // Bytes that need no escape are copied in runs: in a"b the quote at 1 appends "a" and moves
  // `plain` to 2, and the append after the loop adds "b".
  std::size_t plain = 0;  // the start of the bytes not yet appended
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
    // character.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text, plain, i - plain);
    plain = i + 1;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default: {
        constexpr char hex[] = "0123456789abcdef";
        out += "\\u00";
        out += hex[c >> 4];
        out += hex[c & 0xF];
      }
    }
  }
  out.append(text, plain, text.size() - plain);
  out += '"';
}

}  // namespace

JsonText::JsonText(std::string& out, int depth) : out_(out), depth_(depth) {}

JsonText JsonText::one_line(std::string& out) {
  JsonText text(out);
  text.one_line_ = true;
  return text;
}

void JsonText::indent(std::size_t levels) {
  if (one_line_) return;
  out_.append(2 * (static_cast<std::size_t>(depth_) + levels), ' ');
}

// Needs an open level. At depth 1 with one object open, a member starts 2 * (1 + 1) = 4 spaces in.
void JsonText::next_line() {
  if (!open_.back().empty) out_ += ',';
  if (!one_line_) out_ += '\n';
  open_.back().empty = false;
  indent(open_.size());
}

void JsonText::start_value() {
  if (!open_.empty() && open_.back().array) next_line();
}

JsonText& JsonText::key(std::string_view name) {
  next_line();
  write_string(name, out_);
  out_ += one_line_ ? ":" : ": ";
  return *this;
}

JsonText& JsonText::open(char bracket) {
  start_value();
  out_ += bracket;
  open_.push_back(Level{bracket == '[', true});
  return *this;
}

JsonText& JsonText::close(char bracket) {
  const bool empty = open_.back().empty;
  // Popped before indenting, so the bracket stands one level less deep than the members it closes.
  open_.pop_back();
  if (!empty && !one_line_) {
    out_ += '\n';
    indent(open_.size());
  }
  out_ += bracket;
  return *this;
}

JsonText& JsonText::open_object() { return open('{'); }
JsonText& JsonText::close_object() { return close('}'); }
JsonText& JsonText::open_array() { return open('['); }
JsonText& JsonText::close_array() { return close(']'); }

JsonText& JsonText::text(std::string_view text) {
  start_value();
  write_string(text, out_);
  return *this;
}

JsonText& JsonText::number(std::int64_t number) {
  start_value();
  // The longest 64-bit number, sign included, takes 20 characters, so to_chars always has room.
  char digits[24];
  out_.append(digits,
              std::to_chars(digits, digits + sizeof digits, number).ptr);
  return *this;
}

JsonText& JsonText::boolean(bool truth) {
  start_value();
  out_ += truth ? "true" : "false";
  return *this;
}

JsonText& JsonText::null() {
  start_value();
  out_ += "null";
  return *this;
}

}  // namespace sheet
