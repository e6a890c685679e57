/*
 * Fills the one record in steps, handing make_years statistics already set to zero.
 */
#include "fate_line.h"

#include "history.h"
#include "person.h"

void fate_line(fateline::CP* Punk) {
  make_family(Punk);
  for (int16_t& value : Punk->stat) value = 0;
  make_years(Punk->age, Punk->YE, &Punk->eb, Punk->stat);
}
