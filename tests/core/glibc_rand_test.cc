#include "glibc_rand.h"

#include <gtest/gtest.h>

#include <cstdlib>

// The rebuilt generator is compared with the C library of this (glibc)
// build itself.

namespace {

// Whether the first `count` values after seeding both with `seed` agree;
// a failure names the first value that differs.
::testing::AssertionResult matches_rand(GlibcRandom& g, unsigned seed,
                                        int count) {
  std::srand(seed);
  glibc_srand(g, seed);
  for (int i = 0; i < count; ++i) {
    const int expected = std::rand();
    const int got = glibc_rand(g);
    if (got != expected) {
      return ::testing::AssertionFailure()
             << "seed " << seed << " value " << i << ": " << got
             << " != " << expected;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(GlibcRand, MatchesRandForTheFirstValuesOfEverySixteenBitSeed) {
  GlibcRandom g;
  for (unsigned seed = 0; seed <= 0xFFFF; ++seed) {
    ASSERT_TRUE(matches_rand(g, seed, 40));
  }
}

TEST(GlibcRand, MatchesRandOverLongRunsAndWideSeeds) {
  const unsigned seeds[] = {0u,          1u,          2u,         16807u,
                            65535u,      65536u,      123456789u, 2147483646u,
                            2147483647u, 2147483648u, 4000000000u, 4294967295u};
  GlibcRandom g;
  for (unsigned seed : seeds) {
    ASSERT_TRUE(matches_rand(g, seed, 100000));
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
