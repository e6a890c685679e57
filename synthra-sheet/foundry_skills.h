// The skills of Foundry VTT's "cyberpunk2020" game system, and the one
// table that says how each skill of our sheets is named there: by the same
// name, by another spelling, or not at all (an item of its own).
#pragma once

#include <string>
#include <string_view>

#include "lines.h"
#include "record_parts.h"

namespace sheet::foundry {

// A skill the game system knows, spelt as it spells it, and the statistic
// it goes with ("" for none).
struct SystemSkill {
  std::string_view name;
  std::string_view stat;
};

// The system's nine statistics, in its order, each with the statistic of
// our sheet it holds. The rest of ours it has no field for, or derives.
struct SystemStat {
  std::string_view key;
  StatIndex ours;
};
inline constexpr SystemStat kSystemStats[] = {
    {"int", INT}, {"ref", REF},  {"tech", TECH}, {"cool", CL}, {"attr", ATT},
    {"luck", LK}, {"ma", MA},    {"bt", BOD},    {"emp", EMP},
};
static_assert(std::size(kSystemStats) == kPrimaryStats);

// The skills every new actor holds, in the system's order (by statistic).
inline constexpr int kDefaultSkillCount = 90;
inline constexpr SystemSkill kDefaultSkills[kDefaultSkillCount] = {
    {"Personal Grooming", "attr"}, {"Wardrobe & Style", "attr"},
    {"Endurance", "bt"}, {"Strength Feat", "bt"}, {"Swimming", "bt"},
    {"Interrogation", "cool"}, {"Intimidate", "cool"}, {"Oratory", "cool"},
    {"Resist Torture/Drugs", "cool"}, {"Streetwise", "cool"},
    {"Human Perception", "emp"}, {"Interview", "emp"}, {"Leadership", "emp"},
    {"Perform", "emp"}, {"Persuasion & Fast Talk", "emp"},
    {"Seduction", "emp"}, {"Social", "emp"},
    {"Accounting", "int"}, {"Anthropology", "int"},
    {"Awareness/Notice", "int"}, {"Biology", "int"}, {"Botany", "int"},
    {"Chemistry", "int"}, {"Composition", "int"},
    {"Diagnose Illness", "int"}, {"Education & General Knowledge", "int"},
    {"Gamble", "int"}, {"Geology", "int"}, {"Hide/Evade", "int"},
    {"History", "int"}, {"Library Search", "int"}, {"Mathematics", "int"},
    {"Physics", "int"}, {"Programming", "int"}, {"Shadow/Track", "int"},
    {"Stock Market", "int"}, {"System Knowledge", "int"},
    {"Teaching", "int"}, {"Wilderness Survival", "int"}, {"Zoology", "int"},
    {"Archery", "ref"}, {"Athletics", "ref"}, {"Brawling", "ref"},
    {"Dance", "ref"}, {"Dodge & Escape", "ref"}, {"Driving", "ref"},
    {"Fencing", "ref"}, {"Handgun", "ref"}, {"Heavy Weapons", "ref"},
    {"Martial Arts: Aikido", "ref"}, {"Martial Arts: Animal Kung Fu", "ref"},
    {"Martial Arts: Boxing", "ref"}, {"Martial Arts: Capoeira", "ref"},
    {"Martial Arts: Choi Li Fut", "ref"}, {"Martial Arts: Judo", "ref"},
    {"Martial Arts: Karate", "ref"}, {"Martial Arts: Savate", "ref"},
    {"Martial Arts: Tae Kwon Do", "ref"},
    {"Martial Arts: Thai Kickboxing", "ref"},
    {"Martial Arts: Wrestling", "ref"}, {"Melee", "ref"},
    {"Motorcycle", "ref"}, {"Operate Heavy Machinery", "ref"},
    {"Pilot: Dirigible", "ref"}, {"Pilot: Fixed Wing", "ref"},
    {"Pilot: Gyro", "ref"}, {"Pilot: Vectored Thrust Vehicle", "ref"},
    {"Rifle", "ref"}, {"Stealth", "ref"}, {"Submachinegun", "ref"},
    {"AV Tech", "tech"}, {"Aero Tech", "tech"}, {"Basic Tech", "tech"},
    {"Cryotank Operation", "tech"}, {"CyberTech", "tech"},
    {"Cyberdeck Design", "tech"}, {"Demolitions", "tech"},
    {"Disguise", "tech"}, {"Electronic Security", "tech"},
    {"Electronics", "tech"}, {"First Aid", "tech"}, {"Forgery", "tech"},
    {"Gyro Tech", "tech"}, {"Paint or Draw", "tech"},
    {"Pharmaceuticals", "tech"}, {"Photo & Film", "tech"},
    {"Pick Lock", "tech"}, {"Pick Pocket", "tech"},
    {"Play Instrument", "tech"}, {"Weaponsmith", "tech"},
};

// The role skills the system knows.
inline constexpr SystemSkill kRoleSkills[] = {
    {"Authority", "cool"}, {"Charismatic Leadership", "cool"},
    {"Combat Sense", ""},  {"Credibility", "int"},
    {"Family", "int"},     {"Interface", "int"},
    {"Jury Rig", ""},      {"Medical Tech", ""},
    {"Resources", "int"},  {"Streetdeal", "cool"},
};

// Our skills that the system spells otherwise; every other skill of ours
// that the system knows has the same name there.
struct Renamed {
  std::string_view ours;
  std::string_view theirs;
};
inline constexpr Renamed kRenamed[] = {
    {"Education & Gen. Knowledge", "Education & General Knowledge"},
    {"Operate Hvy. Mach.", "Operate Heavy Machinery"},
    {"Pilot (Gyro)", "Pilot: Gyro"},
    {"Pilot (Fixed Wing)", "Pilot: Fixed Wing"},
    {"Pilot (Dirigible)", "Pilot: Dirigible"},
    {"Pilot (Vect. Thust Vehicle)", "Pilot: Vectored Thrust Vehicle"},
    {"Submachine Gun", "Submachinegun"},
    {"Cyber Tech", "CyberTech"},
    {"Photo or Film", "Photo & Film"},
    {"Charasmatic Leadership", "Charismatic Leadership"},
    {"StreetDeal", "Streetdeal"},
};

// Our skills the system lacks, each written as a skill item of its own
// with its name as our sheet prints it. The psychic powers (tagged PSY)
// are all their own too and need no entry here.
inline constexpr std::string_view kOwnSkills[] = {
    "Meditation", "Favors", "Appraise", "Astrogation", "Body Language",
    "Braindance", "ECM", "Expert", "Know Language (choose)",
    "Municipal Communications", "Navigation", "Remove Alarm", "Seamanship",
    "Space Survival", "Vampire Lore", "Cadre Tactics", "Climbing", "EVA",
    "Fast Draw", "Martial Art (choose)", "Pilot (OTV)", "Pilot (Power Armor)",
    "Pilot (Spaceplane, Shuttle)", "Skate", "Slight of Hand",
    "Zero-G Maneuver", "Zero-G Combat", "Bio Tech", "Desktop Engineering",
    "Power Armor Tech", "Spacecraft Tech",
};

// Our special abilities the system lacks: role skills of their own.
inline constexpr std::string_view kOwnRoleSkills[] = {
    "Vamp", "Chameleon", "Space Combat Sense", "PA Combat Sense", "Research",
    "Titilate", "Salvage", "BrotherHood", "Workgang", "Rank",
};

// The system's statistic for each of our skill tags; PSY and SPEC have none.
struct TagStat {
  std::string_view tag;
  std::string_view stat;
};
inline constexpr TagStat kTagStats[] = {
    {"ATTR", "attr"}, {"BOD", "bt"},   {"COOL", "cool"},
    {"EMP", "emp"},   {"INT", "int"},  {"REF", "ref"},
    {"TECH", "tech"}, {"PSY", ""},     {"SPEC", ""},
};

// How one skill of ours becomes a skill item.
struct ItemSkill {
  std::string name;       // as the system spells it, or ours
  std::string_view stat;  // the system's key, or ""
  bool role = false;      // a role skill (a special ability of ours)
  bool psychic = false;
  int default_index = -1;  // its place in kDefaultSkills, or -1
};

// The item a skill of our sheet becomes: a system skill under the system's
// name and statistic, or an item of its own with our name and the statistic
// its tag names.
ItemSkill item_skill(const Skill& skill);

// The system's statistic for a tag of ours, "" for PSY, SPEC or a tag we
// do not know.
std::string_view stat_of_tag(std::string_view tag);

namespace skills_check {

constexpr bool is_stat(std::string_view stat) {
  for (const SystemStat& s : kSystemStats)
    if (stat == s.key) return true;
  return stat.empty();
}

// Each of our nine statistics is held once.
constexpr bool stats_each_once() {
  for (int ours = 0; ours < kPrimaryStats; ++ours) {
    int held = 0;
    for (const SystemStat& s : kSystemStats) held += s.ours == ours;
    if (held != 1) return false;
  }
  return true;
}

template <class T, std::size_t N, class Name>
constexpr bool distinct(const T (&table)[N], Name name) {
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = i + 1; j < N; ++j)
      if (name(table[i]) == name(table[j])) return false;
  return true;
}

constexpr bool is_system_skill(std::string_view name) {
  for (const SystemSkill& s : kDefaultSkills)
    if (s.name == name) return true;
  for (const SystemSkill& s : kRoleSkills)
    if (s.name == name) return true;
  return false;
}

constexpr bool stats_known() {
  for (const SystemSkill& s : kDefaultSkills)
    if (!is_stat(s.stat) || s.stat.empty()) return false;
  for (const SystemSkill& s : kRoleSkills)
    if (!is_stat(s.stat)) return false;
  for (const TagStat& t : kTagStats)
    if (!is_stat(t.stat)) return false;
  return true;
}

constexpr bool defaults_apart_from_roles() {
  for (const SystemSkill& d : kDefaultSkills)
    for (const SystemSkill& r : kRoleSkills)
      if (d.name == r.name) return false;
  return true;
}

constexpr bool renamed_to_system_skills() {
  for (const Renamed& r : kRenamed)
    if (!is_system_skill(r.theirs) || is_system_skill(r.ours)) return false;
  return true;
}

// No skill of its own has a name the system knows, nor one being renamed.
constexpr bool own_apart() {
  for (std::string_view names : kOwnSkills) {
    if (is_system_skill(names)) return false;
    for (const Renamed& r : kRenamed)
      if (r.ours == names) return false;
  }
  for (std::string_view names : kOwnRoleSkills) {
    if (is_system_skill(names)) return false;
    for (std::string_view other : kOwnSkills)
      if (other == names) return false;
  }
  return true;
}

constexpr bool every_tag_has_a_stat() {
  for (std::string_view tag : kCategories) {
    bool found = false;
    for (const TagStat& t : kTagStats) found = found || t.tag == tag;
    if (!found) return false;
  }
  return std::size(kTagStats) == std::size(kCategories);
}

}  // namespace skills_check

static_assert(std::size(kRoleSkills) == 10);
static_assert(skills_check::distinct(kDefaultSkills, [](const SystemSkill& s) { return s.name; }));
static_assert(skills_check::distinct(kRoleSkills, [](const SystemSkill& s) { return s.name; }));
static_assert(skills_check::distinct(kRenamed, [](const Renamed& r) { return r.ours; }));
static_assert(skills_check::distinct(kRenamed, [](const Renamed& r) { return r.theirs; }),
              "no two of our skills become one system skill");
static_assert(skills_check::distinct(kOwnSkills, [](std::string_view s) { return s; }));
static_assert(skills_check::distinct(kOwnRoleSkills, [](std::string_view s) { return s; }));
static_assert(skills_check::stats_each_once());
static_assert(skills_check::defaults_apart_from_roles());
static_assert(skills_check::stats_known());
static_assert(skills_check::renamed_to_system_skills());
static_assert(skills_check::own_apart());
static_assert(skills_check::every_tag_has_a_stat());

}  // namespace sheet::foundry
