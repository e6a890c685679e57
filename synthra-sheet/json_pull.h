// JSON read from a stream one value at a time, as the reader asks for it.
//
// The caller walks the document it expects: it asks what kind of value
// comes next, opens an object and takes its members in turn, reads a text
// or a number. Nothing is kept but the value being read, so reading is
// linear in the input and its memory does not grow with it: a text keeps
// at most the bytes the caller asks for, and the caller refuses a member
// or an entry too many as soon as it comes. The first syntax error ends the
// reading with one message, "LINE:COLUMN: invalid JSON: what", that quotes
// a few bytes around the place.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sheet {

class JsonPull {
 public:
  // The kinds of value, as the next byte shows them.
  enum class Kind { object, array, string, number, boolean, null, bad };

  // A number as the format uses numbers: an integer (7, 7.0 and 7e0 alike),
  // a fraction, or an integer too large for 64 bits.
  struct Number {
    enum class Is { integer, fraction, out_of_range } is = Is::integer;
    std::int64_t value = 0;
    std::string text;  // as written, at most its first 40 bytes
  };

  explicit JsonPull(std::FILE* stream);

  // True when the input holds nothing but white space.
  bool empty();

  // The kind of the value that comes next, after any white space; `bad`,
  // with the error recorded, when no value starts there or the input ends.
  Kind peek();

  // Opens the object or array that comes next.
  bool begin_object();
  bool begin_array();
  // Moves to the next member of the innermost open object and reads its
  // name into `name` (at most `keep` bytes of it): false after its last
  // member, when it is closed, or on an error.
  bool next_member(std::string& name, std::size_t keep);
  // Moves to the next entry of the innermost open array: false after its
  // last entry, when it is closed, or on an error.
  bool next_entry();

  // Reads the text that comes next, keeping at most `keep` bytes of it;
  // `longer` tells whether it had more.
  bool text(std::string& out, std::size_t keep, bool& longer);
  bool number(Number& out);
  bool boolean(bool& truth);
  bool null();

  // True when only white space is left.
  bool at_end();

  // The place of the next byte, to follow the input's name: ":LINE:COLUMN".
  std::string place() const;

  // The first error, to follow the input's name: ":LINE:COLUMN: invalid
  // JSON: what near \"...\"", or ": cannot be read"; empty when none.
  const std::string& error() const { return error_; }
  bool failed() const { return !error_.empty(); }

 private:
  // The next byte, or EOF; not taken.
  int look() {
    return next_ < end_ ? static_cast<unsigned char>(chunk_[next_]) : refill();
  }
  // The next byte, or EOF, taken.
  int take() {
    const int c = look();
    if (c == EOF) return EOF;
    ++next_;
    if (c == '\n') {
      ++line_;
      column_ = 1;
    } else {
      ++column_;
    }
    return c;
  }
  // Reads the next chunk, keeping the last bytes taken before it; the next
  // byte, or EOF.
  int refill();
  // Takes the bytes of a text up to the next one that needs a look of its
  // own (a quote, a backslash, a control or non-ASCII byte).
  void take_plain(std::string& out, std::size_t keep, bool& longer);
  void skip_space();
  bool expect_literal(std::string_view word);
  bool string_bytes(std::string& out, std::size_t keep, bool& longer);
  bool escape(std::string& out, std::size_t keep, bool& longer);
  bool hex4(unsigned& value);
  bool utf8_sequence(std::string& out, std::size_t keep, bool& longer);
  bool fail(std::string_view what);

  std::FILE* stream_;
  // The chunk read, after room for the last bytes taken before it, which a
  // syntax error's message quotes.
  static constexpr std::size_t kContext = 20;
  static constexpr std::size_t kChunkBytes = 1 << 16;
  std::unique_ptr<char[]> chunk_{new char[kContext + kChunkBytes]};
  std::size_t kept_ = kContext;  // the first of the bytes kept before it
  std::size_t next_ = kContext, end_ = kContext;
  bool read_error_ = false;
  long line_ = 1, column_ = 1;  // of the next byte
  // For each open object or array: whether it has had a member or entry.
  std::vector<bool> started_;
  std::string error_;
};

}  // namespace sheet
