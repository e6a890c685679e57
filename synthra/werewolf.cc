#include "werewolf.h"

// Not yet written.
void wolven_punk(synthra::CP* /*Punk*/) {}
void wolf_quirks(synthra::CP* /*Punk*/) {}
