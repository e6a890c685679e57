// Skill point distribution over the ten career skills.
#pragma once

#include "record.h"

// Gives the ten career entries levels 1 to 10 from exactly 40 points.
void dist_points(synthra::CP* Punk);
