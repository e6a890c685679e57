// Bytes as a message shows them: always one line of printable text, with
// C's escapes ("\n", "\t", "\r", "\\", "\x1b") for what cannot stand there.
#pragma once

#include <string>
#include <string_view>

namespace sheet {

// One escaper, two rules, as the bytes come from two places. A name the
// user gave (a file name, an option) is shown as it is when it is text, so
// that a message names the file as it was typed: only a name holding a
// control byte or bytes that are not UTF-8 is escaped, and its UTF-8
// characters are kept. Bytes quoted from a JSON input (a member's name, the
// bytes near a syntax error) are cut at a fixed length, perhaps inside a
// character, so they are always escaped, every byte past ASCII with them,
// and stand in double quotes.
std::string shown_name(std::string_view name);
std::string quoted(std::string_view bytes);

}  // namespace sheet
