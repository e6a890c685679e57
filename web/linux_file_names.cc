// The page's in-memory file system refuses a name longer than Linux's
// NAME_MAX bytes, as the console's file systems do, so a sheet's name that a
// console refuses as "File name too long" is refused in the page too, and
// the dialogue goes on alike.
#include <emscripten.h>
#include <limits.h>

#include <cerrno>

// Every look-up of a name in a folder (which stat, open and creating a file
// all make) fails with `too_long` for a name of more than `most` bytes.
EM_JS(void, limit_name_length, (int too_long, int most), {
  const lookupNode = FS.lookupNode;
  const encoder = new TextEncoder();
  FS.lookupNode = (parent, name) => {
    // A name of n UTF-16 units has at most 3n bytes in UTF-8: only a
    // long one is encoded to count them.
    if (name.length > most / 3 && encoder.encode(name).length > most) {
      throw new FS.ErrnoError(too_long);
    }
    return lookupNode(parent, name);
  };
});

namespace {

[[maybe_unused]] const bool limited = [] {
  limit_name_length(ENAMETOOLONG, NAME_MAX);
  return true;
}();

}  // namespace
