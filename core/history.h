// The yearly history: one event for every year of age from 16 to age - 1.
#pragma once

#include <cstdint>
#include <string_view>

#include "record_parts.h"

// Rolls the years 16 to age - 1 into YE, taking their effects on the money
// and the statistics; a year that brings a person rolls that person too.
void make_years(int age, YEAR* YE, int32_t* eb, int16_t* stat);

// What a year of the history holds: its number of event lines (the heading
// among them) and whether a person met follows them.
struct YearShape {
  int lines = 0;
  bool person = false;
};

// The shape of a year that `heading` begins, `second` being its second
// line; no lines for a heading that is none of the history's. A reader
// tells by it where a year ends.
YearShape year_shape(std::string_view heading, std::string_view second);

// True when the text is one a year's event lines are made of, so a line
// that holds it is whole.
bool is_event_text(std::string_view text);
