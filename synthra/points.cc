#include "points.h"

// Not yet written.
void dist_points(synthra::CP* /*Punk*/) {}
