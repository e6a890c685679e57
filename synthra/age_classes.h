// The age classes of the vampire and of the full were-wolf: what their
// years bring in pickup points, and how they change the body.
#pragma once

#include <cstddef>
#include <cstdint>

#include "record.h"

// One age class. The changes run INT, REF, CL, TECH, LK, ATT, MA, EMP, BOD,
// PSY.
struct AgeClass {
  int last;             // the highest class roll (vampire) or years
                        // (were-wolf) of the class
  int first_year;       // the fewest years of the class
  int base_points;      // pickup points at `first_year`
  int points_per_year;  // pickup points for each year beyond it
  int16_t change[PSY + 1];  // added to INT .. PSY
  int16_t heal;         // points healed per day
};

// A vampire's class, drawn by a d10, and how its years are rolled.
struct VampireClass {
  AgeClass age;
  int year_die;     // the years are one die of this size ...
  int year_offset;  // ... plus this
  int16_t feed;     // days between feedings
};

// The young (0 or 1 years), the grown (2 to 20) and the old (21 to 100).
inline constexpr VampireClass kVampireClasses[] = {
    {{5, 0, 0, 6, {0, 1, -1, 0, 0, 0, 1, -1, 0, 1}, 4}, 2, -1, 3},
    {{9, 2, 6, 3, {0, 2, -1, 0, 0, 0, 1, -2, 1, 2}, 5}, 19, 1, 7},
    {{10, 21, 60, 2, {0, 2, -2, 0, 0, 1, 2, -2, 2, 3}, 6}, 80, 20, 14},
};

// A full were-wolf's years are a d6 - 1: the young (0 or 1 years) and the
// grown (2 to 5). Each gains a point of PSY.
inline constexpr int kMostWolfYears = 5;
inline constexpr AgeClass kWereWolfClasses[] = {
    {1, 0, 0, 6, {0, 0, 0, 0, 0, 0, 0, -1, 1, 1}, 3},
    {kMostWolfYears, 2, 6, 4, {0, 1, 0, 0, 0, 0, 0, -2, 2, 1}, 4},
};

// The highest selector of a class: its class roll or its years.
constexpr int last_of(const AgeClass& c) { return c.last; }
constexpr int last_of(const VampireClass& c) { return c.age.last; }

// True when the classes' highest selectors rise and the last is `top`, so
// that every selector from 0 to `top` has a class.
template <class Class, std::size_t N>
constexpr bool classes_rise_to(const Class (&table)[N], int top) {
  for (std::size_t i = 1; i < N; ++i)
    if (last_of(table[i]) <= last_of(table[i - 1])) return false;
  return last_of(table[N - 1]) == top;
}

// True when each vampire class's years start at its `first_year`, the
// fewest its die gives, and where the years of the class before end.
constexpr bool vampire_years_join() {
  int next = 0;
  for (const VampireClass& c : kVampireClasses) {
    if (c.age.first_year != next || c.year_offset + 1 != next) return false;
    next = c.year_offset + c.year_die + 1;
  }
  return true;
}

// True when each were-wolf class starts the year after the one before.
constexpr bool wolf_years_join() {
  int next = 0;
  for (const AgeClass& c : kWereWolfClasses) {
    if (c.first_year != next) return false;
    next = c.last + 1;
  }
  return true;
}

static_assert(classes_rise_to(kVampireClasses, 10), "a d10 picks the class");
static_assert(vampire_years_join());
static_assert(classes_rise_to(kWereWolfClasses, kMostWolfYears));
static_assert(wolf_years_join());
static_assert(kWereWolfClasses[0].change[PSY] == 1 &&
              kWereWolfClasses[1].change[PSY] == 1);

// The class of `table` that holds `selector`: the first whose `last` it
// does not exceed.
template <class Class, std::size_t N>
const Class& class_of(const Class (&table)[N], int selector) {
  const Class* found = table;
  while (selector > last_of(*found)) ++found;
  return *found;
}

// Gives the character of VY years in class `age` its pickup points, its
// changes to INT .. PSY and its healing.
void gain_age_class(synthra::CP* Punk, const AgeClass& age);
