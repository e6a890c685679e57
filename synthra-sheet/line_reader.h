// Reads a text sheet line by line from a stream, refusing what no sheet
// holds: binary data, control characters, text that is not UTF-8, a line
// without its line feed, and lines longer than any sheet line can be.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace sheet {

// No sheet line comes near this; a longer one is refused before it is read
// whole, so a line of megabytes costs no memory.
inline constexpr std::size_t kMaxLineBytes = 4096;

class LineReader {
 public:
  // Reads `stream`; `name` is what messages call it.
  LineReader(std::FILE* stream, std::string name);

  // The next line, without its line feed, or null at the end of the input
  // and after an error.
  const std::string* peek();
  // Moves past the line peek returned.
  void take();
  // The number of the line peek returned (1 for the first).
  long number() const { return number_; }
  // Records the first error, "name:line: what", and returns false.
  bool fail(std::string_view what);
  // Records the first error at the end of the input, on the line after the
  // last: "name:line: what".
  bool fail_at_end(std::string_view what);
  // Records the first error about the whole input, "name: what".
  bool fail_input(std::string_view what);
  // True once an error is recorded.
  bool failed() const { return !error_.empty(); }
  // The first error recorded, empty when none.
  const std::string& error() const { return error_; }

 private:
  bool read_line();
  // Reads the next chunk of the stream; false at its end or on an error.
  bool refill();

  std::FILE* stream_;
  // The stream is read a chunk at a time and cut into lines here.
  static constexpr std::size_t kChunkBytes = 16384;
  std::unique_ptr<char[]> chunk_{new char[kChunkBytes]};  // not zeroed
  std::size_t next_ = 0;  // the first byte of chunk_ not yet in a line
  std::size_t end_ = 0;   // the end of what chunk_ holds
  std::string name_;
  std::string line_;
  long number_ = 0;
  bool have_line_ = false;
  bool at_end_ = false;
  std::string error_;
};

// Why the bytes of a line cannot be sheet text, or empty when they can:
// a NUL or other control character (a tab excepted), or bytes that are not
// UTF-8.
std::string_view text_fault(std::string_view line);

}  // namespace sheet
