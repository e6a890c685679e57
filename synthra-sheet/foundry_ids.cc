#include "foundry_ids.h"

#include <cstdint>

namespace sheet::foundry {

namespace {

constexpr std::string_view kDigits =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
static_assert(kDigits.size() == 62);

// FNV-1a, 64 bits: a well-spread digest of the seed.
std::uint64_t digest(std::string_view text) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// SplitMix64's finaliser: turns neighbouring inputs into unrelated outputs.
std::uint64_t mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Eight base-62 digits of `value` (62^8 is below 2^48, so all are spread).
void put_digits(std::string& id, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) {
    id += kDigits[value % 62];
    value /= 62;
  }
}

}  // namespace

std::vector<std::string> item_ids(std::string_view seed, std::size_t count,
                                  const std::set<std::string>& already) {
  const std::uint64_t base = digest(seed);
  std::vector<std::string> ids;
  std::set<std::string> taken = already;
  // A draw that repeats an earlier id is passed over for the next one.
  for (std::uint64_t draw = 0; ids.size() < count; ++draw) {
    const std::uint64_t x = mix(base ^ mix(2 * draw));
    const std::uint64_t y = mix(base ^ mix(2 * draw + 1));
    std::string id;
    put_digits(id, x);
    put_digits(id, y);
    if (taken.insert(id).second) ids.push_back(std::move(id));
  }
  return ids;
}

}  // namespace sheet::foundry
