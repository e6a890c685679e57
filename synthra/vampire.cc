#include "vampire.h"

// Not yet written.
void vampire_punk(synthra::CP* /*Punk*/) {}
void vamp_quirks(synthra::CP* /*Punk*/) {}
