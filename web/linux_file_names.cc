// File names in the page's in-memory file system are the bytes the program
// names, as on Linux, where a name is any bytes but "/" and NUL: a name
// that is not UTF-8 is kept, not made into another (emscripten's runtime
// reads every name as UTF-8, and each byte it cannot read becomes U+FFFD).
// A byte that is not part of a UTF-8 character stands in the name's text
// as the lone low surrogate U+DC80 to U+DCFF, one for each such byte, which
// no UTF-8 text gives, so each name has one text and each text one name.
// The page gets a name's bytes back from Module.synthraNameBytes(text).
//
// A name longer than Linux's NAME_MAX bytes is refused, as the console's
// file systems refuse it, so a sheet's name that a console refuses as "File
// name too long" is refused in the page too, and the dialogue goes on
// alike.
#include <emscripten.h>
#include <limits.h>

#include <cerrno>

// Every name a system call is given is read byte for byte (SYSCALLS.getStr
// reads the names of all of them), and every look-up of a name in a folder
// (which stat, open and creating a file all make) fails with `too_long`
// for a name of more than `most` bytes.
EM_JS(void, keep_names_linux, (int too_long, int most), {
  // The text of the NUL-terminated name at `at`.
  const nameAt = (at) => {
    let text = "";
    for (let i = at; HEAPU8[i] !== 0;) {
      const lead = HEAPU8[i];
      const size = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
      let point = size === 1 ? lead : lead & (0x7f >> size);
      let whole = size > 0;
      for (let k = 1; whole && k < size; ++k) {
        const next = HEAPU8[i + k];
        whole = (next & 0xc0) === 0x80;
        point = (point << 6) | (next & 0x3f);
      }
      // No overlong form, no surrogate, nothing past U+10FFFF.
      whole = whole && point >= [0, 0, 0x80, 0x800, 0x10000][size] && point <= 0x10ffff &&
        (point < 0xd800 || point > 0xdfff);
      if (whole) {
        text += String.fromCodePoint(point);
        i += size;
      } else {
        text += String.fromCharCode(0xdc00 + lead);
        i += 1;
      }
    }
    return text;
  };
  // The bytes of a name"s text.
  const encoder = new TextEncoder();
  const bytesOf = (text) => {
    const bytes = [];
    for (let i = 0; i < text.length; ++i) {
      const unit = text.charCodeAt(i);
      const pair = unit >= 0xd800 && unit < 0xdc00 && i + 1 < text.length &&
        text.charCodeAt(i + 1) >= 0xdc00 && text.charCodeAt(i + 1) < 0xe000;
      if (!pair && unit >= 0xdc80 && unit <= 0xdcff) {
        bytes.push(unit - 0xdc00);
      } else {
        const character = pair ? text.slice(i, i + 2) : text[i];
        bytes.push(...encoder.encode(character));
        if (pair) ++i;
      }
    }
    return Uint8Array.from(bytes);
  };
  SYSCALLS.getStr = nameAt;
  Module.synthraNameBytes = bytesOf;
  const lookupNode = FS.lookupNode;
  FS.lookupNode = (parent, name) => {
    // A name of n UTF-16 units has at most 3n bytes: only a long one is
    // counted.
    if (name.length > most / 3 && bytesOf(name).length > most) {
      throw new FS.ErrnoError(too_long);
    }
    return lookupNode(parent, name);
  };
});

namespace {

[[maybe_unused]] const bool kept = [] {
  keep_names_linux(ENAMETOOLONG, NAME_MAX);
  return true;
}();

}  // namespace
