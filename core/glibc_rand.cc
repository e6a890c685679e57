#include "glibc_rand.h"

namespace {

constexpr uint32_t kWords = 34;
constexpr uint32_t kDiscarded = 310;

// One step of the multiplicative seeding sequence, 16807 * x mod 2^31 - 1,
// worked in 32-bit signed arithmetic by Schrage's method as the library
// does (so a seed of 2^31 or more, negative as a word, seeds the same).
int32_t seeding_step(int32_t x) {
  const int32_t hi = x / 127773;
  const int32_t lo = x % 127773;
  int32_t next = 16807 * lo - 2836 * hi;
  if (next < 0) next += 2147483647;
  return next;
}

// The next word of the sequence: w[i] = w[i - 31] + w[i - 3] mod 2^32.
uint32_t feedback(GlibcRandom& g) {
  const uint32_t i = g.next;
  const uint32_t w =
      g.word[(i + kWords - 31) % kWords] + g.word[(i + kWords - 3) % kWords];
  g.word[i % kWords] = w;
  g.next = (i + 1) % kWords;
  return w;
}

}  // namespace

void glibc_srand(GlibcRandom& g, unsigned seed) {
  int32_t x = static_cast<int32_t>(seed == 0 ? 1 : seed);
  g.word[0] = static_cast<uint32_t>(x);
  for (uint32_t i = 1; i < 31; ++i) {
    x = seeding_step(x);
    g.word[i] = static_cast<uint32_t>(x);
  }
  for (uint32_t i = 31; i < kWords; ++i) g.word[i] = g.word[i - 31];
  g.next = 0;
  for (uint32_t i = 0; i < kDiscarded; ++i) feedback(g);
}

int glibc_rand(GlibcRandom& g) { return static_cast<int>(feedback(g) >> 1); }
