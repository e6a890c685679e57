// Pickup skills: extra skills bought with the pickup points.
#pragma once

#include "record.h"

// Lets the user spend the pickup points on further skills.
void pickup_skills(synthra::CP* Punk);
