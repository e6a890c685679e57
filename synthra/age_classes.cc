/*
 * Adds an age class's gains to the character's current values, so VY must be set first and a
 * second call would add them again.
 */
#include "age_classes.h"

void gain_age_class(synthra::CP* Punk, const AgeClass& age) {
  Punk->puskills = static_cast<int16_t>(
      Punk->puskills + age.points_per_year * (Punk->VY - age.first_year) +
      age.base_points);
  for (int i = 0; i <= PSY; ++i) {
    Punk->stat[i] = static_cast<int16_t>(Punk->stat[i] + age.change[i]);
  }
  Punk->heal = age.heal;
}
