#include "person.h"

namespace {

// An index into one of the person tables, drawn by one die of their size.
int16_t table_index() {
  return static_cast<int16_t>(die_roll(1, kPersonChoices) - 1);
}

}  // namespace

void make_person(PERSON* Person) {
  for (int16_t& field : Person->style) field = table_index();
  Person->race = table_index();
  for (int16_t& field : Person->mot) field = table_index();
}
