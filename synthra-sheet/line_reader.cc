/*
 * Cuts a stream, read in chunks, into checked lines and holds one at a time. peek() loads a line
 * only when none is held and take() lets it go, so repeated peeks give the same line.
 * only_blank_left() may read beyond the held line; what it finds is kept aside, and advance()
 * replays it before touching the stream again. The first error recorded stays, and peek() gives no
 * line after it.
 */
#include "line_reader.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "utf8.h"

namespace sheet {

LineReader::LineReader(std::FILE* stream, std::string name)
    : stream_(stream), name_(std::move(name)) {}

const std::string* LineReader::peek() {
  if (!have_line_ && !at_end_ && !failed()) have_line_ = advance();
  return have_line_ ? &line_ : nullptr;
}

void LineReader::drop_byte_order_mark() {
  if (have_line_ && line_.starts_with(kByteOrderMark))
    line_.erase(0, kByteOrderMark.size());
}

void LineReader::take() { have_line_ = false; }

bool LineReader::only_blank_left() {
  const std::string* line = peek();
  if (line == nullptr || !line->empty()) return false;
  // Looks ahead once and keeps the result until advance() has replayed it, so asking again on a
  // later blank line reads nothing more.
  if (!looked_ahead_) {
    while ((ahead_ = read_line(ahead_line_, ahead_fault_, ahead_unended_)) ==
               Got::line &&
           ahead_line_.empty())
      ++blanks_ahead_;
    looked_ahead_ = true;
  }
  return ahead_ == Got::end;
}

bool LineReader::fail(std::string_view what) {
  if (error_.empty())
    error_ = name_ + ":" + std::to_string(number_) + ": " + std::string(what);
  have_line_ = false;
  return false;
}

bool LineReader::fail_at_end(std::string_view what) {
  ++number_;
  fail(what);
  --number_;
  return false;
}

bool LineReader::fail_input(std::string_view what) {
  if (error_.empty()) error_ = name_ + ": " + std::string(what);
  have_line_ = false;
  return false;
}

bool LineReader::refill() {
  next_ = 0;
  end_ = std::fread(chunk_.get(), 1, kChunkBytes, stream_);
  return end_ > 0;
}

bool LineReader::advance() {
  std::string fault;
  Got got = Got::line;
  // Blanks come first, as they did in the stream: with two counted, two calls give blank lines and
  // the third gives what ended the look-ahead. Lines are numbered here, not when read ahead, so
  // messages name the line being handed out.
  if (blanks_ahead_ > 0) {
    --blanks_ahead_;
    line_.clear();
    unended_ = false;
  } else if (looked_ahead_) {
    looked_ahead_ = false;
    got = ahead_;
    line_.swap(ahead_line_);
    fault.swap(ahead_fault_);
    unended_ = ahead_unended_;
  } else {
    got = read_line(line_, fault, unended_);
  }
  switch (got) {
    case Got::line:
      ++number_;
      return true;
    case Got::end:
      at_end_ = true;
      return false;
    case Got::fault:
      ++number_;
      return fail(fault);
    // A failed read concerns the whole input, so no line is counted and the message has no number.
    case Got::unreadable:
      break;
  }
  return fail_input(fault);
}

LineReader::Got LineReader::read_line(std::string& line, std::string& fault,
                                      bool& unended) {
  line.clear();
  unended = false;
  bool ended = false;  // by its line feed
  // A line may span chunks: its parts are appended until a line feed turns up or the stream gives
  // no more.
  while (!ended && (next_ < end_ || refill())) {
    const char* start = chunk_.get() + next_;
    const char* feed =
        static_cast<const char*>(std::memchr(start, '\n', end_ - next_));
    const std::size_t size = feed ? feed - start : end_ - next_;
    // Checked before appending, so input without line feeds cannot grow the line past the limit.
    if (line.size() + size > kMaxLineBytes) {
      fault = "a line longer than " + std::to_string(kMaxLineBytes) +
              " bytes: not a character sheet";
      return Got::fault;
    }
    line.append(start, size);
    next_ += size;
    if (feed) {
      ++next_;
      ended = true;
    }
  }
  // fread gives 0 at the end and on an error alike; without this test a failed read would pass for
  // the end of the sheet.
  if (std::ferror(stream_)) {
    fault = "cannot be read";
    return Got::unreadable;
  }
  if (!ended && line.empty()) return Got::end;
  // A CR before the line feed (or before the end of a last line without
  // one) is a CRLF line end.
  unended = !ended;
  if (!line.empty() && line.back() == '\r') {
    line.pop_back();
    unended = false;
  }
  line.resize(trim_line_end(line).size());
  // Checked last, because text_fault refuses a CR and the one of a CRLF is gone by now; a CR
  // inside the line is still a fault.
  fault = text_fault(line);
  return fault.empty() ? Got::line : Got::fault;
}

std::string_view text_fault(std::string_view line) {
  for (std::size_t i = 0; i < line.size();) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if (c == 0) return "a NUL byte: binary data, not a character sheet";
    if ((c < 0x20 && c != '\t') || c == 0x7F)
      return "a control character: not a character sheet";
    if (c < 0x80) {
      ++i;
      continue;
    }
    const std::size_t length = static_cast<std::size_t>(utf8_length(c));
    // substr stops at the line's end, so a sequence cut short arrives with fewer bytes than its
    // first byte calls for.
    if (length == 0 || utf8_point(line.substr(i, length)) < 0)
      return "bytes that are not UTF-8 text";
    i += length;
  }
  return "";
}

}  // namespace sheet
