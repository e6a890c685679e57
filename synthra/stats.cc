#include "stats.h"

// Not yet written.
void roll_stats(synthra::CP* /*Punk*/) {}
void buy_stats(synthra::CP* /*Punk*/) {}
void move_stats(synthra::CP* /*Punk*/) {}
