// The werewolf nature and the werewolf quirk dialogue.
#pragma once

#include "record.h"

// Asks whether a non-vampire is a lycanthrope or a full were-wolf.
void wolven_punk(synthra::CP* Punk);

// Lets a full were-wolf choose quirks until at least two balance to zero.
void wolf_quirks(synthra::CP* Punk);
