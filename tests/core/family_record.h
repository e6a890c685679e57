// A character record for the core tests: the fields the family generator
// and the family block use, and two beside them that neither may touch.
#pragma once

#include <cstdint>

#include "record_parts.h"

struct FamilyRecord {
  int16_t stat[kStats];
  int32_t eb;
  int16_t sib;
  const char* family[4];
  SIBLING SI[kSiblings];
};
