#include "shown_text.h"

#include "line_reader.h"
#include "utf8.h"

namespace sheet {

namespace {

// The bytes with C's escapes for a backslash, `quote` (when not 0), control
// bytes and every byte past ASCII, except those of a UTF-8 character when
// `keep_utf8`.
std::string escaped(std::string_view bytes, bool keep_utf8, char quote) {
  std::string out;
  for (std::size_t at = 0; at < bytes.size();) {
    const unsigned char c = static_cast<unsigned char>(bytes[at]);
    const std::size_t length = static_cast<std::size_t>(utf8_length(c));
    if (keep_utf8 && length > 0 && utf8_point(bytes.substr(at, length)) >= 0) {
      out += bytes.substr(at, length);
      at += length;
      continue;
    }
    if (c == '\\' || (quote != 0 && c == static_cast<unsigned char>(quote))) {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c >= 0x7F) {
      constexpr char hex[] = "0123456789abcdef";
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 0xF];
    } else {
      out += static_cast<char>(c);
    }
    ++at;
  }
  return out;
}

}  // namespace

std::string shown_name(std::string_view name) {
  const bool text = text_fault(name).empty() &&
                    name.find('\t') == std::string_view::npos;
  return text ? std::string(name) : escaped(name, true, 0);
}

std::string quoted(std::string_view bytes) {
  return '"' + escaped(bytes, false, '"') + '"';
}

}  // namespace sheet
