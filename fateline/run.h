// One whole run of fateline on a record: the banner, the age from the
// command line (or the usage line), the dice seeded from the clock, the
// history and the sheet.
#pragma once

#include "record.h"

// Runs fateline on `Punk`, which holds zero in every field when it starts,
// with the command line's `argc` and `argv`.
void run_fateline(fateline::CP* Punk, int argc, const char* const* argv);
