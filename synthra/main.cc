// synthra: walks one player through the creation of one character and
// writes its character sheet.
#include <cstdio>

#include "console.h"
#include "derived.h"
#include "dice.h"
#include "fate_line.h"
#include "notice.h"
#include "person.h"
#include "pickup.h"
#include "points.h"
#include "psychic.h"
#include "record.h"
#include "role.h"
#include "output.h"
#include "stats.h"
#include "vampire.h"
#include "werewolf.h"

synthra::CP Dude;

// Command-line arguments are ignored.
int main() {
  console_start("synthra");
  print_banner(
      "Synthra 3.0 -- A character creation program for the CyberPunk RPG.\n");
  seed_dice();
  synthra::CP* Punk = &Dude;
  roll_stats(Punk);
  move_stats(Punk);
  get_role(Punk);
  dist_points(Punk);
  calc_punk(Punk);
  vampire_punk(Punk);
  wolven_punk(Punk);
  psyber_punk(Punk);
  pickup_skills(Punk);
  vamp_quirks(Punk);
  wolf_quirks(Punk);
  make_person(&Punk->ME);
  fate_line(Punk);
  output(Punk);
  return console_finish();
}
