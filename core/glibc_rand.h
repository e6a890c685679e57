// The pseudo-random generator of the GNU C library's rand() and random(),
// rebuilt so that a build on another C library (the web page) draws exactly
// the values a Linux build draws for the same seed.
#pragma once

#include <cstdint>

// The generator's state: the last 34 words of its additive feedback
// sequence, and the index of the next word to compute.
struct GlibcRandom {
  uint32_t word[34];
  uint32_t next;
};

// Seeds `g` as srand(seed) does (a seed of 0 counts as 1).
void glibc_srand(GlibcRandom& g, unsigned seed);

// The next value, 0 to 2^31 - 1, as rand() returns it.
int glibc_rand(GlibcRandom& g);
