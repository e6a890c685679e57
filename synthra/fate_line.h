// synthra's life history: the age question, then the years.
#pragma once

#include "record.h"

// Asks the character's age (16 to 28) and rolls one history year for each
// year of age from 16.
void fate_line(synthra::CP* Punk);
