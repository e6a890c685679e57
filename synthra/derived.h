// Derived statistics, pickup points, final wage and starting money.
#pragma once

#include "record.h"

// Computes everything that follows from the statistics and the role, then
// rolls the family background.
void calc_punk(synthra::CP* Punk);

// The body type modifier of a body type 2 to 10: the sturdier, the more
// damage it takes off.
int body_type_modifier(int body);

