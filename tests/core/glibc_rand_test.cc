#include "glibc_rand.h"

#include <gtest/gtest.h>

#include <cstdlib>

// The rebuilt generator is compared with the C library of this (glibc)
// build itself.

TEST(GlibcRand, MatchesRandForTheFirstValuesOfEverySixteenBitSeed) {
  GlibcRandom g;
  for (unsigned seed = 0; seed <= 0xFFFF; ++seed) {
    std::srand(seed);
    glibc_srand(g, seed);
    for (int i = 0; i < 40; ++i) {
      const int expected = std::rand();
      const int got = glibc_rand(g);
      if (got != expected) {
        FAIL() << "seed " << seed << " value " << i << ": " << got
               << " != " << expected;
      }
    }
  }
}

TEST(GlibcRand, MatchesRandOverLongRunsAndWideSeeds) {
  const unsigned seeds[] = {0u,          1u,          2u,         16807u,
                            65535u,      65536u,      123456789u, 2147483646u,
                            2147483647u, 2147483648u, 4000000000u, 4294967295u};
  GlibcRandom g;
  for (unsigned seed : seeds) {
    std::srand(seed);
    glibc_srand(g, seed);
    for (int i = 0; i < 100000; ++i) {
      const int expected = std::rand();
      const int got = glibc_rand(g);
      if (got != expected) {
        FAIL() << "seed " << seed << " value " << i << ": " << got
               << " != " << expected;
      }
    }
  }
}

TEST(GlibcRand, ReseedingStartsTheSequenceAgain) {
  GlibcRandom g;
  glibc_srand(g, 1);
  EXPECT_EQ(glibc_rand(g), 1804289383);
  EXPECT_EQ(glibc_rand(g), 846930886);
  glibc_srand(g, 1);
  EXPECT_EQ(glibc_rand(g), 1804289383);
}
