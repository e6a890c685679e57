#include "careers.h"

#include "skill_tables.h"

namespace {

constexpr bool has_open_slots(int role) {
  return role == kTechie || role == kJockey;
}

}  // namespace

// Each row: base wage, then {special ability, nine career skills}.
constexpr Career careers[kRoleCount] = {
    {1000, {110, 23, 18, 1, 28, 56, 105, 10, 17, 15}},  // 0 Rocker
    {2000, {110, 23, 32, 12, 6, 37, 38, 8, 18, 17}},  // 1 Cult Leader
    {1500, {111, 15, 17, 59, 10, 0, 1, 13, 23, 56}},  // 2 Stripper
    {1700, {112, 12, 9, 65, 67, 30, 49, 46, 94, 5}},  // 3 Spy
    {2000, {113, 23, 65, 56, 68, 67, 78, 55, 82, 81}},  // 4 Solo
    {2000, {113, 5, 12, 32, 38, 96, 103, 65, 67, 9}},  // 5 Corporate Operative
    {2000, {113, 61, 87, 2, 107, 70, 66, 67, 78, 91}},  // 6 Ex-Cybersoldier
    {2000, {113, 65, 16, 12, 6, 96, 1, 61, 67, 68}},  // 7 Bodyguard
    {2000, {113, 32, 38, 46, 6, 10, 52, 61, 67, 68}},  // 8 Bounty Hunter
    {2000, {113, 10, 46, 17, 6, 1, 65, 61, 67, 68}},  // 9 Street Samurai
    {2000, {114, 47, 62, 83, 84, 23, 71, 61, 65, 78}},  // 10 Space Marine
    {2000, {115, 23, 66, 78, 68, 67, 55, 107, 106, 6}},  // 11 PA Trooper
    {1000, {116, 23, 65, 12, 55, 30, 56, 68, 5, 10}},  // 12 Cop
    {1500, {117, 23, 10, 65, 35, 38, 46, 12, 56, 17}},  // 13 Private Eye
    {1500, {118, 23, 12, 30, 38, 16, 17, 48, 1, 0}},  // 14 Corporate
    {1700, {118, 23, 12, 30, 38, 16, 17, 6, 32, 19}},  // 15 Government Official
    {2300, {119, 23, 30, 32, 12, 5, 38, 8, 1, 17}},  // 16 Lawyer
    {1000, {119, 23, 28, 30, 17, 12, 16, 10, 101, 13}},  // 17 Media
    // 18 Journalist/Correspondent
    {1700, {119, 23, 28, 30, 17, 12, 16, 101, 10, 13}},
    // 19 Investigative Reporter
    {1700, {119, 12, 10, 101, 65, 30, 17, 8, 23, 46}},
    {1700, {119, 65, 37, 101, 2, 30, 17, 13, 23, 9}},  // 20 War Correspondent
    {1700, {119, 23, 40, 72, 17, 46, 61, 101, 10, 13}},  // 21 Sensationalist
    {1400, {120, 23, 1, 10, 17, 12, 13, 101, 46, 32}},  // 22 Tabloid Media
    {1500, {121, 23, 98, 65, 56, 68, 103, 104, 5, 10}},  // 23 Fixer
    {1500, {121, 23, 87, 97, 12, 65, 81, 3, 2, 32}},  // 24 Scavenger
    {1500, {121, 23, 6, 17, 1, 65, 82, 15, 61, 27}},  // 25 Pimp/Pusher
    {1500, {121, 23, 19, 12, 30, 48, 38, 60, 32, 65}},  // 26 Broker
    {1500, {121, 23, 56, 37, 3, 5, 82, 94, 96, 6}},  // 27 Racketeer
    {1500, {121, 19, 37, 32, 17, 16, 61, 82, 9, 98}},  // 28 Black Marketeer
    {1000, {122, 23, 87, 91, 50, 30, 95, kOpen, kOpen, kOpen}},  // 29 Techie
    {1200, {123, 47, 62, 83, 22, 70, 71, 87, 23, 68}},  // 30 Salver
    {1600, {124, 23, 87, 29, 30, 89, 38, 102, 53, 12}},  // 31 Medic
    {1800, {125, 23, 56, 69, 41, 66, 104, kOpen, kOpen, kOpen}},  // 32 Jockey
    {1500, {125, 47, 62, 22, 71, 77, 87, 43, 39, 42}},  // 33 Highrider
    {1000, {126, 47, 62, 83, 70, 71, 87, 95, 32, 3}},  // 34 Workganger
    {1000, {127, 23, 87, 30, 49, 91, 90, 28, 95, 43}},  // 35 Netrunner
    {1000, {127, 23, 87, 30, 49, 91, 43, 95, 90, 32}},  // 36 Rogue Hunter
    {1000, {128, 23, 2, 68, 78, 61, 87, 52, 56, 55}},  // 37 Nomad
    {1000, {128, 23, 4, 61, 45, 56, 68, 41, 2, 78}},  // 38 Pirate
    {1200, {129, 23, 10, 56, 68, 1, 17, 0, 32, 94}},  // 39 Poser StreetPunk
    {1000, {129, 23, 10, 56, 68, 1, 17, 105, 59, 32}},  // 40 Chromer StreetPunk
    {1100, {129, 23, 10, 56, 68, 55, 2, 6, 91, 32}},  // 41 Booster StreetPunk
    // 42 'Dorpher StreetPunk
    {1000, {129, 23, 10, 56, 68, 103, 104, 17, 27, 32}},
    {1000, {129, 23, 10, 56, 68, 87, 55, 6, 69, 32}},  // 43 Zoomer StreetPunk
    {900, {129, 23, 67, 55, 60, 68, 81, 51, 3, 2}},  // 44 Inquisitor Predator
};

namespace {

// Rows that were written out: a missing row would be all zero.
constexpr int rows_written() {
  int n = 0;
  for (const Career& row : careers) n += row.wage != 0 ? 1 : 0;
  return n;
}

constexpr bool wages_in_range() {
  for (const Career& row : careers)
    if (row.wage < 900 || row.wage > 2300) return false;
  return true;
}

constexpr bool abilities_come_first() {
  for (const Career& row : careers)
    if (row.skill[0] < kFirstAbility || row.skill[0] > kLastAbility)
      return false;
  return true;
}

// Entries 1 to `count` - 1 are ordinary skills and all `count` differ.
constexpr bool ordinary_and_distinct(const Career& row, int count) {
  for (int i = 1; i < count; ++i)
    if (row.skill[i] < 0 || row.skill[i] > kLastOrdinary) return false;
  for (int a = 0; a < count; ++a)
    for (int b = a + 1; b < count; ++b)
      if (row.skill[a] == row.skill[b]) return false;
  return true;
}

// Every row holds ten distinct entries, except the Techie's and the
// Jockey's, which hold seven and leave the last three open.
constexpr bool packages_complete() {
  for (int role = 0; role < kRoleCount; ++role) {
    const Career& row = careers[role];
    const int fixed = has_open_slots(role) ? kFixedSkills : kPackageSkills;
    if (!ordinary_and_distinct(row, fixed)) return false;
    for (int i = fixed; i < kPackageSkills; ++i)
      if (row.skill[i] != kOpen) return false;
  }
  return true;
}

static_assert(rows_written() == kRoleCount);
static_assert(wages_in_range());
static_assert(abilities_come_first());
static_assert(packages_complete());

}  // namespace
