/*
 * Reads the age and has make_years fill that many years, handing it the money by address. It must
 * follow calc_punk, which overwrites eb.
 */
#include "fate_line.h"

#include <cstdio>

#include "history.h"
#include "prompt.h"

namespace {

constexpr char kAgePrompt[] =
    "Please enter an age for this charcter (16 <= age <= 28) :";
static_assert(states_age_range(kAgePrompt));

}  // namespace

void fate_line(synthra::CP* Punk) {
  std::fputs("Generate Fate Line:\n", stdout);
  std::fputs(kAgePrompt, stdout);
  Punk->age = static_cast<int16_t>(checknum(kFirstAge, kLastAge));
  make_years(Punk->age, Punk->YE, &Punk->eb, Punk->stat);
}
