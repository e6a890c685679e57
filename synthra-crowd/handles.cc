// The two word lists of the street handles. Their form (word lengths and
// letters, no word twice, the longest handle) is checked by the compiler
// beside them.
#include "handles.h"

#include <cstddef>

#include "table_checks.h"

namespace {

constexpr std::size_t kShortestWord = 2;
constexpr std::size_t kLongestWord = 12;

// True when the word is 2 to 12 ASCII letters: a capital, then lower case.
constexpr bool is_capitalised_word(const char* word) {
  if (word == nullptr) return false;
  const std::size_t n = text_length(word);
  if (n < kShortestWord || n > kLongestWord) return false;
  if (word[0] < 'A' || word[0] > 'Z') return false;
  for (std::size_t i = 1; i < n; ++i)
    if (word[i] < 'a' || word[i] > 'z') return false;
  return true;
}

// The word's letter at `i` in lower case.
constexpr char lower_at(const char* word, std::size_t i) {
  const char c = word[i];
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// True when the word, in any case, is a device name Windows keeps for itself.
constexpr bool is_reserved_device(const char* word) {
  const char* const devices[] = {"con", "prn", "aux", "nul"};
  const std::size_t n = text_length(word);
  for (const char* device : devices) {
    bool same = n == text_length(device);
    for (std::size_t i = 0; same && i < n; ++i)
      same = lower_at(word, i) == device[i];
    if (same) return true;
  }
  const bool port = n == 4 && ((lower_at(word, 0) == 'c' &&
                                lower_at(word, 1) == 'o' &&
                                lower_at(word, 2) == 'm') ||
                               (lower_at(word, 0) == 'l' &&
                                lower_at(word, 1) == 'p' &&
                                lower_at(word, 2) == 't'));
  return port && word[3] >= '1' && word[3] <= '9';
}

// True when every entry is a capitalised word and no reserved device name.
template <std::size_t N>
constexpr bool all_handle_words(const char* const (&table)[N]) {
  for (const char* word : table)
    if (!is_capitalised_word(word) || is_reserved_device(word)) return false;
  return true;
}

// True when no entry of one table is also an entry of the other.
template <std::size_t N, std::size_t M>
constexpr bool none_shared(const char* const (&one)[N],
                           const char* const (&other)[M]) {
  for (const char* word : one)
    if (count_of(other, word) != 0) return false;
  return true;
}

// Length of the table's longest entry.
template <std::size_t N>
constexpr std::size_t longest_of(const char* const (&table)[N]) {
  std::size_t most = 0;
  for (const char* word : table)
    if (text_length(word) > most) most = text_length(word);
  return most;
}

}  // namespace

// First words: what the street sees in the character, metal, trade or haunt.
constexpr const char* const handle_first[kHandleFirsts] = {
    "Analog",   "Asphalt",  "Binary",   "Cache",    "Carbon",    // 0
    "Chrome",   "Cobalt",   "Concrete", "Dapper",   "Diesel",    // 5
    "Flux",     "Ghost",    "Glitch",   "Graphite", "Grease",    // 10
    "Gutter",   "Halogen",  "Kilowatt", "Lucky",    "Mama",      // 15
    "Midnight", "Modem",    "Neon",     "Neutron",  "Nitro",     // 20
    "Papa",     "Photon",   "Pixel",    "Plasma",   "Platinum",  // 25
    "Proxy",    "Quartz",   "Radar",    "Razor",    "Redline",   // 30
    "Rooftop",  "Scrap",    "Skyline",  "Slick",    "Smog",      // 35
    "Sodium",   "Sonar",    "Stereo",   "Stray",    "Tungsten",  // 40
    "Turbo",    "Vector",   "Vinyl",    "Volt",     "Xenon",     // 45
};
static_assert(all_handle_words(handle_first));
static_assert(range_distinct(handle_first, 0, kHandleFirsts - 1));

// Second words: a beast, a part, a noise or a trade of the street.
constexpr const char* const handle_second[kHandleSeconds] = {
    "Badger",   "Bandit",   "Barracuda", "Broker",   "Cinder",    // 0
    "Cipher",   "Circuit",  "Clutch",    "Cobra",    "Condor",    // 5
    "Courier",  "Drifter",  "Dynamo",    "Echo",     "Falcon",    // 10
    "Frost",    "Gasket",   "Gecko",     "Grifter",  "Havoc",     // 15
    "Hornet",   "Hyena",    "Jackal",    "Kestrel",  "Lynx",      // 20
    "Magpie",   "Mamba",    "Mantis",    "Maverick", "Mongoose",  // 25
    "Nomad",    "Osprey",   "Outlaw",    "Rattler",  "Raven",     // 30
    "Riot",     "Rivet",    "Rocker",    "Rook",     "Rumble",    // 35
    "Scorpion", "Shrike",   "Sprocket",  "Static",   "Stingray",  // 40
    "Thunder",  "Vandal",   "Viper",     "Weasel",   "Wraith",    // 45
};
static_assert(all_handle_words(handle_second));
static_assert(range_distinct(handle_second, 0, kHandleSeconds - 1));

static_assert(none_shared(handle_first, handle_second));
static_assert(kHandlePairs >= 2000);
static_assert(longest_of(handle_first) + 1 + longest_of(handle_second) <=
              kHandleMaxLength);

std::string handle_of_pair(int pair) {
  if (pair < 0 || pair >= kHandlePairs) return "";
  return std::string(handle_first[pair / kHandleSeconds]) + " " +
         handle_second[pair % kHandleSeconds];
}
