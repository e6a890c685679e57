// UTF-8 as every reader of ours takes it: the shortest form of each code
// point, no surrogates and nothing past U+10FFFF.
#pragma once

#include <string_view>

namespace sheet {

// The number of bytes of the sequence that `lead` begins, 2 to 4; 0 for a
// byte that begins none (an ASCII byte, a continuation, or a lead that no
// valid sequence has).
int utf8_length(unsigned char lead);

// True when the byte continues a sequence.
constexpr bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point of `bytes`, one whole sequence; -1 when they are no valid
// UTF-8: a byte that does not continue it, an overlong form, a surrogate,
// or past U+10FFFF.
long utf8_point(std::string_view bytes);

}  // namespace sheet
