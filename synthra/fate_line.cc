#include "fate_line.h"

#include <cstdio>

#include "history.h"
#include "prompt.h"

void fate_line(synthra::CP* Punk) {
  std::fputs("Generate Fate Line:\n", stdout);
  std::fputs("Please enter an age for this charcter (16 <= age <= 28) :",
             stdout);
  Punk->age = static_cast<int16_t>(checknum(16, 28));
  make_years(Punk->age, Punk->YE, &Punk->eb, Punk->stat);
}
