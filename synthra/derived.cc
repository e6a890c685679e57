#include "derived.h"

// Not yet written.
void calc_punk(synthra::CP* /*Punk*/) {}
