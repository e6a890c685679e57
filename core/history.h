// The yearly history: one event for every year of age from 16 to age - 1.
#pragma once

#include <cstdint>
#include <cstdio>

#include "person.h"
#include "prompt.h"
#include "record.h"

// Rolls the years 16 to age - 1 into YE, taking their effects on the money
// and the statistics.
void make_years(int age, YEAR* YE, int32_t* eb, int16_t* stat);

// Generates the life history. synthra asks the character's age first;
// fateline, whose age comes from its command line, first rolls the family
// background and clears all statistics.
template <class Record>
void fate_line(Record* Punk) {
  if constexpr (FullRecord<Record>) {
    std::fputs("Generate Fate Line:\n", stdout);
    std::fputs("Please enter an age for this charcter (16 <= age <= 28) :",
               stdout);
    Punk->age = static_cast<int16_t>(checknum(16, 28));
  } else {
    make_family(Punk);
    for (int16_t& value : Punk->stat) value = 0;
  }
  make_years(Punk->age, Punk->YE, &Punk->eb, Punk->stat);
}
