// The vampire nature and the vampire quirk dialogue.
#pragma once

#include "record.h"

// Asks whether the character is a vampire and, if so, rolls its age class.
void vampire_punk(synthra::CP* Punk);

// Lets a vampire choose quirks until at least three balance to zero.
void vamp_quirks(synthra::CP* Punk);
