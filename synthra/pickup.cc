#include "pickup.h"

// Not yet written.
void pickup_skills(synthra::CP* /*Punk*/) {}
