#include "role.h"

// Not yet written.
void get_role(synthra::CP* /*Punk*/) {}
