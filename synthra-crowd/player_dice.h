// The automatic player's own generator: a 64-bit sequence (SplitMix64)
// that is the same on every platform, so whatever a member's clock seeds
// (its answers, its handle) depends on nothing but that clock.
#pragma once

#include <cstdint>

class PlayerDice {
 public:
  explicit PlayerDice(uint64_t seed) : state_(seed) {}

  // The next value of the sequence, all 64 bits well mixed.
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // A whole number from `low` to `high`, each equally likely.
  int between(int low, int high) {
    if (high <= low) return low;
    const uint64_t span = static_cast<uint64_t>(high - low) + 1;
    // Values past the last whole multiple of the span are drawn again.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t value;
    do {
      value = next();
    } while (value >= limit);
    return low + static_cast<int>(value % span);
  }

  // True `in` times out of `of`.
  bool chance(int in, int of) { return between(1, of) <= in; }

 private:
  uint64_t state_;
};
