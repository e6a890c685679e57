// The character's skill list, as the purchases see it.
#pragma once

#include <cstdio>

#include "record.h"

// True when the list holds skill `name`; no purchase sells a skill twice.
inline bool holds_skill(const synthra::CP* Punk, int name) {
  for (int i = 0; i < Punk->skills; ++i) {
    if (Punk->SK[i].name == name) return true;
  }
  return false;
}

// True, after telling the user so, when the list has no room for another
// skill; the purchase then sells nothing.
inline bool refuse_when_full(const synthra::CP* Punk) {
  if (Punk->skills < kSkillSlots) return false;
  std::fputs("Your skill list is full: no further skill can be added.\n",
             stdout);
  return true;
}
