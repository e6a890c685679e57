// Reads a text sheet line by line from a stream, refusing what no sheet
// holds: binary data, control characters, text that is not UTF-8, and lines
// longer than any sheet line can be. It takes a sheet as a text editor may
// have saved it: each line comes without a CR before its line feed and
// without spaces and tabs at its end, the last line may lack its line feed,
// and it tells when only blank lines remain.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "lines.h"

namespace sheet {

class LineReader {
 public:
  // Reads `stream`; `name` is what messages call it.
  LineReader(std::FILE* stream, std::string name);

  // The next line, without its line end and the spaces and tabs before it,
  // or null at the end of the input and after an error.
  const std::string* peek();
  // Takes a UTF-8 byte-order mark off the start of the line peek returned,
  // where it has one: an editor may save one at the start of a sheet, and
  // sheets joined into one input keep theirs.
  void drop_byte_order_mark();
  // Moves past the line peek returned.
  void take();
  // The number of the line peek returned (1 for the first).
  long number() const { return number_; }
  // True when the line peek returned is the input's last and no line end
  // follows it: the input may have been cut inside it. (A blank line is
  // blank however it ends, and is never told so.)
  bool unended() const { return have_line_ && unended_; }
  // True when the line peek returns is blank and so is every line after it:
  // the blank lines an editor may leave at the end of a file.
  bool only_blank_left();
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
  // What reading one line of the stream gave.
  enum class Got { line, end, fault, unreadable };
  // Reads the next line of the stream into `line`, or the reason it is no
  // sheet line into `fault`.
  // `unended` tells that the input ended inside the line.
  Got read_line(std::string& line, std::string& fault, bool& unended);
  // Moves to the next line: a blank line looked ahead over, the line after
  // them, or the stream's next; false at the end and on an error.
  bool advance();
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
  bool unended_ = false;
  bool at_end_ = false;
  // Looked ahead past line_: this many blank lines, then what came after
  // them (a line, the end, or a fault).
  bool looked_ahead_ = false;
  long blanks_ahead_ = 0;
  Got ahead_ = Got::end;
  std::string ahead_line_;
  bool ahead_unended_ = false;
  std::string ahead_fault_;
  std::string error_;
};

// Why the bytes of a line cannot be sheet text, or empty when they can:
// a NUL or other control character (a tab excepted), or bytes that are not
// UTF-8.
std::string_view text_fault(std::string_view line);

}  // namespace sheet
