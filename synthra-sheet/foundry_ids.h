// The ids of an actor file's items: 16 letters and digits each, as Foundry
// VTT's own ids are, unique in the file. They are derived from the
// character alone (no clock, no randomness), so converting the same
// character again gives the same file byte for byte.
#pragma once

#include <cstddef>
#include <string>
#include <set>
#include <string_view>
#include <vector>

namespace sheet::foundry {

inline constexpr std::size_t kIdLength = 16;

// `count` distinct ids drawn from `seed` (the character's own text), none
// of them in `taken`: the same seed and `taken` always give the same ids
// in the same order.
std::vector<std::string> item_ids(std::string_view seed, std::size_t count,
                                  const std::set<std::string>& taken = {});

}  // namespace sheet::foundry
