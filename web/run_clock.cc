// The dice of a program in the page are seeded from the clock of its run,
// which the page gives the module it creates for the run
// (Module.synthraClock, in seconds since 1970-01-01 UTC): runs made at once
// (a player's, and each of a crowd's) each keep a clock of their own, and
// nothing of the page's own clock is replaced. A module created without
// one reads the browser's clock.
#include <emscripten.h>

#include <cmath>

#include "dice.h"

namespace {

EM_JS(double, module_clock, (), {
  const clock = Module.synthraClock;
  return typeof clock === "number" && isFinite(clock) ? clock : Date.now() / 1000;
});

long long run_clock() { return static_cast<long long>(std::floor(module_clock())); }

// Installed before main runs, hence before the program seeds its dice.
[[maybe_unused]] const bool installed = (use_clock(run_clock), true);

}  // namespace
