// fateline's whole work: a family background and a life history for the
// age given on the command line.
#pragma once

#include "record.h"

// Rolls the family background, clears the statistics and rolls one history
// year for each year of age from 16 to Punk->age - 1.
void fate_line(fateline::CP* Punk);
