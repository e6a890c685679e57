#include "run.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "ages.h"
#include "dice.h"
#include "fate_line.h"
#include "notice.h"
#include "output.h"

namespace {

constexpr char kUsage[] = "Usage: fateline [16 <= age <= 28]\n";
static_assert(states_age_range(kUsage));

// The age on the command line, read as a decimal whole number (leading
// blanks, a sign, digits up to the first other character); 0 when the
// argument does not begin with a number, and out of range on overflow.
long long age_argument(const char* text) {
  errno = 0;
  const long long value = std::strtoll(text, nullptr, 10);
  return errno == ERANGE ? -1 : value;
}

}  // namespace

void run_fateline(fateline::CP* Punk, int argc, const char* const* argv) {
  print_banner(
      "Fateline 2.0 -- A fateline creation program for the CyberPunk RPG.\n");
  const long long age = argc == 2 ? age_argument(argv[1]) : 0;
  if (argc != 2 || age < kFirstAge || age > kLastAge) {
    std::fputs(kUsage, stdout);
    return;
  }
  Punk->age = static_cast<int16_t>(age);
  seed_dice();
  fate_line(Punk);
  output(Punk);
}
