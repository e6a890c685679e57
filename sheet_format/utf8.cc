/*
 * Decodes one UTF-8 sequence, its length fixed by the lead byte alone.
 */
#include "utf8.h"

namespace sheet {

int utf8_length(unsigned char lead) {
  // C0 and C1 could only begin overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

long utf8_point(std::string_view bytes) {
  const std::size_t length =
      bytes.empty() ? 0 : static_cast<std::size_t>(utf8_length(static_cast<unsigned char>(bytes[0])));
  // A lone ASCII byte also gives -1, its length being 0.
  if (length == 0 || bytes.size() != length) return -1;
  // The bits the lead byte carries, and the least point of each length.
  static constexpr unsigned char kLeadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
  static constexpr long kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  long point = static_cast<unsigned char>(bytes[0]) & kLeadBits[length];
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char more = static_cast<unsigned char>(bytes[k]);
    if (!is_continuation(more)) return -1;
    // E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
    point = (point << 6) | (more & 0x3F);
  }
  // Some leads still allow bad values: E0 80 80 decodes to 0, below 0x800.
  if (point < kLeast[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
    return -1;
  return point;
}

}  // namespace sheet
