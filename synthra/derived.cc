#include "derived.h"

#include <cstdio>

#include "dice.h"
#include "person.h"

namespace {

// The body type modifier of a body type 2 to 10: the sturdier the body,
// the more damage it takes off.
int body_type_modifier(int body) {
  if (body <= 2) return 0;
  if (body <= 4) return -1;
  if (body <= 7) return -2;
  if (body <= 9) return -3;
  return -4;
}

// Above level 5 the special ability multiplies the base wage by the level
// minus 5.
int final_wage(int base_wage, int ability_level) {
  return ability_level > 5 ? base_wage * (ability_level - 5) : base_wage;
}

// No nature yet: the vampire, were-wolf and psychic steps come next.
void clear_natures(synthra::CP* Punk) {
  Punk->vamp = 0;
  Punk->VY = 0;
  Punk->feed = 0;
  Punk->heal = 0;
  Punk->wolf = kNotWere;
  Punk->psy = 0;
}

// PSY to SAVE, from the primary statistics.
void derive_stats(int16_t* stat) {
  stat[PSY] = 0;
  stat[REP] = 1;
  stat[RUN] = static_cast<int16_t>(stat[MA] * 5);
  stat[LEAP] = static_cast<int16_t>(stat[MA] / 4);
  stat[HUM] = static_cast<int16_t>(stat[EMP] * 10);
  stat[BTM] = static_cast<int16_t>(body_type_modifier(stat[BOD]));
  stat[LIFT] = static_cast<int16_t>(stat[BOD] * 5);
  stat[SAVE] = stat[BOD];
}

}  // namespace

void calc_punk(synthra::CP* Punk) {
  std::fputs("Calculating:\n", stdout);
  clear_natures(Punk);
  int16_t* stat = Punk->stat;
  Punk->puskills = static_cast<int16_t>(stat[INT] + stat[REF]);
  Punk->wage = static_cast<int16_t>(final_wage(Punk->wage, Punk->SK[0].level));
  // One to three months' pay, rolled before the family background.
  Punk->eb = die_roll(1, 3) * static_cast<int32_t>(Punk->wage);
  derive_stats(stat);
  // The step ends by rolling the character's family background.
  make_family(Punk);
}
