// Derived statistics, pickup points, final wage and starting money.
#pragma once

#include "record.h"

// Computes everything that follows from the statistics and the role: no
// nature yet, the pickup points, the final wage, the money (a d3 of months'
// pay) and PSY to SAVE; the step then rolls the family background.
void calc_punk(synthra::CP* Punk);
