// The dice of the web page roll glibc's sequence, so a session in the page
// gives the same character as the console programs on Linux at the same
// clock: the page's own C library has a different rand().
#include "dice.h"
#include "glibc_rand.h"

namespace {

GlibcRandom state;

void glibc_seed(unsigned seed) { glibc_srand(state, seed); }
int glibc_next() { return glibc_rand(state); }

// Installed before main runs, hence before the program seeds its dice.
[[maybe_unused]] const bool installed = (use_generator(Generator{glibc_seed, glibc_next}), true);

}  // namespace
