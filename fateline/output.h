// fateline's sheet.
#pragma once

#include "record.h"

// Asks for the file name and writes the short sheet: statistics, money,
// family and the years.
void output(fateline::CP* Punk);
