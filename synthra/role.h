// Role selection: the role, its base wage and its ten career skills.
#pragma once

#include "record.h"

// Asks for a role from the paged menu and gives the character its package.
void get_role(synthra::CP* Punk);
