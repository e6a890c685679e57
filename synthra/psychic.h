// Psychic powers: PSY, the psychic categories and the psychic skill
// purchase.
#pragma once

#include "record.h"

// Asks whether the character is psychic, sets PSY and the category code.
void psyber_punk(synthra::CP* Punk);

// Sells one psychic skill drawn from the character's categories.
void psy_skill(synthra::CP* Punk);
