// A program in the page starts with the file-creation mask a console's
// shell usually gives (022), so the sheet it creates can be read back
// (0644); emscripten's C library starts with 0777, which would create every
// file with no permission at all.
#include <sys/stat.h>

namespace {

[[maybe_unused]] const bool set = (umask(022), true);

}  // namespace
