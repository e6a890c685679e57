#include "psychic.h"

// Not yet written.
void psyber_punk(synthra::CP* /*Punk*/) {}
void psy_skill(synthra::CP* /*Punk*/) {}
