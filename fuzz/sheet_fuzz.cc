// Fuzz target for synthra-sheet's readers: any bytes as one input, read as
// a text sheet or as JSON. Whatever is accepted must keep the promises of
// the format: each character's sheet reads back as the same character, its
// JSON reads back as the same character, and a text input is the sheets
// written back from what was read, but for what a text editor may change
// when it saves a sheet.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "convert.h"
#include "json_reader.h"
#include "json_sheet.h"
#include "line_reader.h"
#include "tables.h"
#include "text_sheet.h"

namespace {

void check(bool promise, const char* what) {
  if (!promise) {
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
  }
}

// True when the line is a sheet's first, its first statistic's.
bool begins_sheet(std::string_view line) { return line.starts_with(statistic[0]); }

// The text as the sheet reader takes it: each line without a CR before its
// line feed and without spaces and tabs at its end, no blank lines at the
// end, one blank line at most and no byte-order mark before a sheet that
// follows another, and every line ended by a line feed.
std::string as_read(std::string_view text) {
  std::string out;
  std::size_t blanks = 0;  // blank lines not yet followed by another line
  while (!text.empty()) {
    const std::size_t feed = text.find('\n');
    std::string_view line = text.substr(0, feed);
    text.remove_prefix(feed == std::string_view::npos ? text.size() : feed + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
      line.remove_suffix(1);
    if (line.empty()) {
      ++blanks;
      continue;
    }
    if (line.starts_with("\xEF\xBB\xBF") && begins_sheet(line.substr(3)))
      line.remove_prefix(3);
    if (begins_sheet(line) && blanks > 1) blanks = 1;
    out.append(blanks, '\n');
    blanks = 0;
    out.append(line);
    out += '\n';
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  std::FILE* stream = fmemopen(input.data(), input.size(), "r");
  if (stream == nullptr) return 0;
  std::string written, error;
  const bool read = sheet::read_input(
      stream, "fuzz",
      [&](const sheet::Character& c) {
        std::string text;
        sheet::write_text(c, text);
        written += text;
        std::FILE* again = fmemopen(text.data(), text.size(), "r");
        check(again != nullptr, "fmemopen");
        sheet::LineReader in(again, "again");
        sheet::Character back;
        check(sheet::read_text(in, back) && back == c && in.peek() == nullptr,
              "a character's sheet reads back as the same character");
        std::fclose(again);
        std::string j;
        sheet::write_json(c, 0, j);
        check(nlohmann::ordered_json::parse(j).dump(2) == j,
              "a character's JSON is laid out as the library lays it out");
        std::FILE* json = fmemopen(j.data(), j.size(), "r");
        check(json != nullptr, "fmemopen");
        std::string message;
        int count = 0;
        check(sheet::read_json(
                  json, "json",
                  [&](const sheet::Character& from) {
                    check(++count == 1 && from == c,
                          "a character's JSON reads back as the same character");
                  },
                  message, {}) && count == 1,
              "a character's JSON is read");
        std::fclose(json);
      },
      error);
  std::fclose(stream);
  check(read == error.empty(), "a failed read has one message, a good none");
  check(error.find('\n') == std::string::npos, "the message is one line");
  // A byte-order mark before the input is an editor's too.
  std::string_view body = input;
  if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
  if (read && !sheet::is_json_start(body.empty() ? EOF : body[0]))
    check(as_read(written) == as_read(body),
          "a text input is the sheets read, written back");
  return 0;
}
