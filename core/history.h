// The yearly history: one event for every year of age from 16 to age - 1.
#pragma once

#include <cstdint>

#include "record_parts.h"

// Rolls the years 16 to age - 1 into YE, taking their effects on the money
// and the statistics; a year that brings a person rolls that person too.
void make_years(int age, YEAR* YE, int32_t* eb, int16_t* stat);
