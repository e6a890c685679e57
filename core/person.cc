#include "person.h"

namespace {

// An index into one of the ten-entry person tables.
int16_t table_index() { return static_cast<int16_t>(die_roll(1, 10) - 1); }

}  // namespace

void make_person(PERSON* Person) {
  for (int16_t& field : Person->style) field = table_index();
  Person->race = table_index();
  for (int16_t& field : Person->mot) field = table_index();
}
