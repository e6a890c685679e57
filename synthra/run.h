// One whole run of synthra on a record: the banner, the dice seeded from
// the clock, the fourteen creation steps in their order and the sheet.
#pragma once

#include "record.h"

// Runs synthra on `Punk`, which holds zero in every field when it starts,
// as the program's one record does.
void run_synthra(synthra::CP* Punk);
