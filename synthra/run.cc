/*
 * Drives character creation by handing one record from step to step, so that later steps build on
 * the fields the earlier ones filled.
 */
#include "run.h"

#include "derived.h"
#include "dice.h"
#include "fate_line.h"
#include "notice.h"
#include "output.h"
#include "person.h"
#include "pickup.h"
#include "points.h"
#include "psychic.h"
#include "role.h"
#include "stats.h"
#include "vampire.h"
#include "werewolf.h"

void run_synthra(synthra::CP* Punk) {
  print_banner(
      "Synthra 3.0 -- A character creation program for the CyberPunk RPG.\n");
  seed_dice();
  // Buying statistics from a total happens inside this call, through buy_stats.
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
}
