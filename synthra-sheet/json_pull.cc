/*
 * Reads JSON from a stream step by step as the caller asks for it, without holding the whole
 * input. All parsing goes through one buffer, which refill() reloads. The caller looks at the
 * coming value with peek(), then calls the method for its kind; objects and arrays are opened with
 * a begin method and walked with next_member() or next_entry(), each value being read before the
 * next is asked for. The stack started_ has one flag per open object or array. The first failure
 * is stored in error_ and reading cannot go on after it.
 */
#include "json_pull.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "shown_text.h"
#include "utf8.h"

namespace sheet {

namespace {

// The longest number text kept for converting; a longer one is read to its
// end and taken as out of range.
constexpr std::size_t kNumberBytes = 4096;
// The bytes of a number's text kept for messages.
constexpr std::size_t kNumberShown = 40;

// Takes an int so that EOF can be tested like a byte; it is no space, so skip_space() stops there.
bool is_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_digit(int c) { return c >= '0' && c <= '9'; }

// Appends byte `c` when fewer than `keep` bytes are kept, else notes that
// the text is longer.
void keep_byte(std::string& out, std::size_t keep, bool& longer, char c) {
  if (out.size() < keep)
    out += c;
  else
    longer = true;
}

// Appends the code point as UTF-8, as far as `keep` allows whole.
void keep_point(std::string& out, std::size_t keep, bool& longer,
                unsigned point) {
  // Example: 0x20AC takes the three-byte branch and gives E2 82 AC.
  char bytes[4];
  std::size_t n = 0;
  if (point < 0x80) {
    bytes[n++] = static_cast<char>(point);
  } else if (point < 0x800) {
    bytes[n++] = static_cast<char>(0xC0 | (point >> 6));
    bytes[n++] = static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    bytes[n++] = static_cast<char>(0xE0 | (point >> 12));
    bytes[n++] = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    bytes[n++] = static_cast<char>(0x80 | (point & 0x3F));
  } else {
    bytes[n++] = static_cast<char>(0xF0 | (point >> 18));
    bytes[n++] = static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    bytes[n++] = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    bytes[n++] = static_cast<char>(0x80 | (point & 0x3F));
  }
  // A sequence is kept whole or not at all, so the limit never leaves half a character in the
  // text.
  if (out.size() + n <= keep)
    out.append(bytes, n);
  else
    longer = true;
}

}  // namespace

JsonPull::JsonPull(std::FILE* stream) : stream_(stream) {}

// Loads the next chunk and returns its first byte without consuming it, or EOF. To be called only
// when every byte is consumed (next_ == end_), as next_ is reset past whatever the buffer held.
// After the end or a read error it leaves the buffer alone, so fail() can still quote from it.
int JsonPull::refill() {
  if (read_error_ || std::feof(stream_)) return EOF;
  // The last bytes before the chunk's end move to just below kContext, where the new chunk begins,
  // so a message can quote across the boundary.
  const std::size_t keep = std::min(kContext, end_ - kept_);
  std::memmove(chunk_.get() + kContext - keep, chunk_.get() + end_ - keep, keep);
  kept_ = kContext - keep;
  next_ = end_ = kContext;
  end_ += std::fread(chunk_.get() + kContext, 1, kChunkBytes, stream_);
  if (std::ferror(stream_)) read_error_ = true;
  return next_ < end_ ? static_cast<unsigned char>(chunk_[next_]) : EOF;
}

// Consumes the run of ordinary ASCII in the buffer in one go. The run holds no line feed, so only
// the column moves. With keep 10, 8 bytes in `out` and a run of 5, two bytes are appended,
// `longer` is set and the column still grows by 5.
void JsonPull::take_plain(std::string& out, std::size_t keep, bool& longer) {
  std::size_t end = next_;
  while (end < end_) {
    const unsigned char c = static_cast<unsigned char>(chunk_[end]);
    if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
    ++end;
  }
  const std::size_t plain = end - next_;
  const std::size_t room = keep > out.size() ? keep - out.size() : 0;
  out.append(chunk_.get() + next_, std::min(plain, room));
  longer = longer || plain > room;
  column_ += static_cast<long>(plain);
  next_ = end;
}

std::string JsonPull::place() const {
  return ":" + std::to_string(line_) + ":" + std::to_string(column_);
}

// Records the first failure only and always returns false, so callers can return its result. A
// later, more general message from an outer method therefore does not replace the precise one. A
// read error takes precedence over any syntax message.
bool JsonPull::fail(std::string_view what) {
  if (!error_.empty()) return false;
  if (read_error_) {
    error_ = ": cannot be read";
    return false;
  }
  // The place is the next byte, the one that does not fit; the quote holds
  // the bytes before it and a few after.
  error_ = place() + ": invalid JSON: ";
  if (look() == EOF && what.rfind("the input ends", 0) != 0)
    error_ += "the input ends too soon: ";
  error_ += what;
  // Copied before looking ahead, because a refill moves the buffer. The loop below consumes up to
  // kContext bytes, which is why the place is taken earlier and why parsing cannot resume.
  std::string around(chunk_.get() + std::max(kept_, next_ - kContext),
                     chunk_.get() + next_);
  for (std::size_t i = 0; i < kContext && look() != EOF; ++i)
    around += static_cast<char>(take());
  error_ += around.empty() ? ", at the start of the input"
                           : " near " + quoted(around);
  return false;
}

void JsonPull::skip_space() {
  while (is_space(look())) take();
}

bool JsonPull::empty() {
  skip_space();
  return look() == EOF && !read_error_;
}

// Skips space but leaves the value's first byte unread. The kind is judged from that byte alone;
// "nul" passes as null here and is refused by expect_literal().
JsonPull::Kind JsonPull::peek() {
  skip_space();
  switch (look()) {
    case '{':
      return Kind::object;
    case '[':
      return Kind::array;
    case '"':
      return Kind::string;
    case 't':
    case 'f':
      return Kind::boolean;
    case 'n':
      return Kind::null;
    case EOF:
      fail("the input ends where a value was expected");
      return Kind::bad;
    default:
      if (look() == '-' || is_digit(look())) return Kind::number;
      fail("expected a value");
      return Kind::bad;
  }
}

bool JsonPull::begin_object() {
  if (peek() != Kind::object) return fail("expected an object");
  take();
  started_.push_back(false);
  return true;
}

bool JsonPull::begin_array() {
  if (peek() != Kind::array) return fail("expected an array");
  take();
  started_.push_back(false);
  return true;
}

// Returns false both at the closing brace and on failure; failed() tells them apart. On true the
// colon is consumed and the member's value must be read next.
bool JsonPull::next_member(std::string& name, std::size_t keep) {
  if (failed()) return false;
  skip_space();
  if (look() == '}') {
    take();
    started_.pop_back();
    return false;
  }
  // The flag is false until the first member, so no comma is asked for there. After a comma a name
  // must follow, which refuses {"a":1,}.
  if (started_.back()) {
    if (look() != ',') return fail("expected ',' or '}' after a member");
    take();
    skip_space();
  }
  started_.back() = true;
  if (look() != '"') return fail("expected a member name in double quotes");
  bool longer = false;
  name.clear();
  if (!string_bytes(name, keep, longer)) return false;
  skip_space();
  if (look() != ':') return fail("expected ':' after a member name");
  take();
  return true;
}

// Consumes the separator but not the entry. In [1,] it returns true after the comma, and the
// reading of the value then fails at the bracket.
bool JsonPull::next_entry() {
  if (failed()) return false;
  skip_space();
  if (look() == ']') {
    take();
    started_.pop_back();
    return false;
  }
  if (started_.back()) {
    if (look() != ',') return fail("expected ',' or ']' after an entry");
    take();
  }
  started_.back() = true;
  return true;
}

bool JsonPull::text(std::string& out, std::size_t keep, bool& longer) {
  out.clear();
  longer = false;
  if (peek() != Kind::string) return fail("expected a text");
  return string_bytes(out, keep, longer);
}

// Expects the opening quote to be the next byte. The text is read to its closing quote even when
// `keep` is reached, so that parsing can go on after it.
bool JsonPull::string_bytes(std::string& out, std::size_t keep,
                            bool& longer) {
  take();  // the opening quote
  for (;;) {
    take_plain(out, keep, longer);
    const int c = look();
    // EOF is negative, so it must be tested before the control characters.
    if (c == EOF) return fail("the input ends inside a text");
    if (c < 0x20) return fail("a control character inside a text");
    if (c >= 0x80) {
      if (!utf8_sequence(out, keep, longer)) return false;
      continue;
    }
    take();
    if (c == '"') return true;
    if (c == '\\') {
      if (!escape(out, keep, longer)) return false;
    } else {
      // Reached when take_plain() stopped at the end of the buffer: look() has loaded a new chunk,
      // and its first byte is taken here.
      keep_byte(out, keep, longer, static_cast<char>(c));
    }
  }
}

bool JsonPull::hex4(unsigned& value) {
  value = 0;
  for (int i = 0; i < 4; ++i) {
    const int c = look();
    int digit = -1;
    if (is_digit(c)) digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    // Tested before take(), so the place in the message is that of the wrong character.
    if (digit < 0) return fail("expected four hexadecimal digits after \\u");
    take();
    value = value * 16 + static_cast<unsigned>(digit);
  }
  return true;
}

bool JsonPull::escape(std::string& out, std::size_t keep, bool& longer) {
  const int c = look();
  // Pairs: the character after the backslash, then the byte it stands for.
  const char* simple = "\"\"\\\\//b\bf\fn\nr\rt\t";
  for (const char* p = simple; *p != '\0'; p += 2)
    if (c == *p) {
      take();
      keep_byte(out, keep, longer, p[1]);
      return true;
    }
  if (c != 'u') return fail("an unknown escape inside a text");
  take();
  unsigned point = 0;
  if (!hex4(point)) return false;
  if (point >= 0xDC00 && point <= 0xDFFF)
    return fail("a \\u escape of a lone low surrogate");
  if (point >= 0xD800 && point <= 0xDBFF) {
    if (look() != '\\') return fail("a \\u escape of a lone high surrogate");
    take();
    if (look() != 'u') return fail("a \\u escape of a lone high surrogate");
    take();
    unsigned low = 0;
    if (!hex4(low)) return false;
    if (low < 0xDC00 || low > 0xDFFF)
      return fail("a \\u escape of a lone high surrogate");
    point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
  }
  keep_point(out, keep, longer, point);
  return true;
}

bool JsonPull::utf8_sequence(std::string& out, std::size_t keep,
                             bool& longer) {
  const int length = utf8_length(static_cast<unsigned char>(look()));
  if (length == 0) return fail("bytes that are not UTF-8 inside a text");
  std::string bytes(1, static_cast<char>(take()));
  // A byte that does not continue the sequence is left to be read: the
  // message quotes the place from it.
  while (static_cast<int>(bytes.size()) < length) {
    const int c = look();
    if (c == EOF || !is_continuation(static_cast<unsigned char>(c)))
      return fail("bytes that are not UTF-8 inside a text");
    bytes += static_cast<char>(take());
  }
  const long point = utf8_point(bytes);
  if (point < 0) return fail("bytes that are not UTF-8 inside a text");
  keep_point(out, keep, longer, static_cast<unsigned>(point));
  return true;
}

// Returns false only for malformed text. A well-formed number that is a fraction or too large
// returns true with out.is telling so, and the caller must check it before using out.value.
bool JsonPull::number(Number& out) {
  out = Number{};
  if (peek() != Kind::number) return fail("expected a number");
  std::string text;
  bool longer = false;
  auto digits = [&] {
    if (!is_digit(look())) return false;
    while (is_digit(look()))
      keep_byte(text, kNumberBytes, longer, static_cast<char>(take()));
    return true;
  };
  bool whole = true;
  if (look() == '-') keep_byte(text, kNumberBytes, longer, static_cast<char>(take()));
  if (look() == '0') {
    keep_byte(text, kNumberBytes, longer, static_cast<char>(take()));
    // A zero must stand alone before the point or exponent: 0.5 is read, 007 is refused.
    if (is_digit(look())) return fail("a number with a leading zero");
  } else if (!digits()) {
    return fail("expected a digit in a number");
  }
  if (look() == '.') {
    whole = false;
    keep_byte(text, kNumberBytes, longer, static_cast<char>(take()));
    if (!digits()) return fail("expected a digit after the decimal point");
  }
  if (look() == 'e' || look() == 'E') {
    whole = false;
    keep_byte(text, kNumberBytes, longer, static_cast<char>(take()));
    if (look() == '+' || look() == '-')
      keep_byte(text, kNumberBytes, longer, static_cast<char>(take()));
    if (!digits()) return fail("expected a digit in the exponent");
  }
  out.text = text.substr(0, kNumberShown);
  if (longer) {
    out.is = Number::Is::out_of_range;
    return true;
  }
  if (whole) {
    // Whole numbers are converted directly, as a double would lose digits above 2^53.
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), out.value);
    if (error != std::errc() || end != text.data() + text.size())
      out.is = Number::Is::out_of_range;
    return true;
  }
  // A fraction or an exponent: an integer when its value is one (7.0, 7e0).
  errno = 0;
  const double value = std::strtod(text.c_str(), nullptr);
  // 1e-400 comes here; 1e400 gives infinity and is out of range.
  if (errno == ERANGE && std::isfinite(value)) {
    out.is = Number::Is::fraction;  // below the smallest double, yet not 0
  } else if (!std::isfinite(value)) {
    out.is = Number::Is::out_of_range;
  } else if (value != std::floor(value)) {
    // 7.5 ends here, while 7.0 and 70e-1 go on as 7.
    out.is = Number::Is::fraction;
  } else if (value < -9.2e18 || value > 9.2e18) {
    out.is = Number::Is::out_of_range;
  } else {
    out.value = static_cast<std::int64_t>(value);
  }
  return true;
}

bool JsonPull::expect_literal(std::string_view word) {
  for (char c : word) {
    if (look() != static_cast<unsigned char>(c))
      return fail("expected a value");
    take();
  }
  // The word must end here, so "nullx" and "true1" are refused.
  if (std::isalnum(look())) return fail("expected a value");
  return true;
}

bool JsonPull::boolean(bool& truth) {
  if (peek() != Kind::boolean) return fail("expected true or false");
  // Chosen by the first letter and set before the word is checked, so `truth` counts only when the
  // method returns true.
  truth = look() == 't';
  return expect_literal(truth ? "true" : "false");
}

bool JsonPull::null() {
  if (peek() != Kind::null) return fail("expected null");
  return expect_literal("null");
}

bool JsonPull::at_end() {
  skip_space();
  // On a read error fail() stores its own message, so the empty text is not shown.
  if (look() == EOF) return !read_error_ || fail("");
  return fail("expected the end of the input after the value");
}

}  // namespace sheet
