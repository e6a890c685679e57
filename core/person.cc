#include "person.h"

void make_person(PERSON* Person) {
  for (int16_t& field : Person->style) field = static_cast<int16_t>(die_roll(1, 10) - 1);
  Person->race = static_cast<int16_t>(die_roll(1, 10) - 1);
  for (int16_t& field : Person->mot) field = static_cast<int16_t>(die_roll(1, 10) - 1);
}
