// Derived statistics, pickup points, final wage and starting money.
#pragma once

#include "record.h"

// Computes everything that follows from the statistics and the role, then
// rolls the family background.
void calc_punk(synthra::CP* Punk);
