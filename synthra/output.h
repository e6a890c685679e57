// synthra's character sheet, the run's last step.
#pragma once

#include "record.h"

// Asks for the file name and writes the full sheet: statistics, money,
// wage, role, the character's look, the skills (asking for long or short
// names), family, natures and the years.
void output(synthra::CP* Punk);
