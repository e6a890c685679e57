// fateline's character record: the one place every step reads and writes.
//
// fateline holds one global record, `Dude`, with static storage and every
// field zero at start. It has synthra's field list without the skill list,
// the supernatural fields and `ME`.
#pragma once

#include <cstdint>

#include "record_parts.h"

namespace fateline {

// fateline's character record.
struct CP {
  int16_t total;
  int16_t stat[kStats];
  int16_t role;
  int32_t eb;
  int16_t age;
  int16_t sib;
  int16_t wage;
  const char* family[4];
  char psycat[kPsycatRoom];
  const char* QU[kQuirks];
  YEAR YE[kYears];
  SIBLING SI[kSiblings];
};

}  // namespace fateline
