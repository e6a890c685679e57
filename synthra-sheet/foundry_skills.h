// The skills of Foundry VTT's "cyberpunk2020" game system, and the one
// table that says how each skill of our sheets is named there: by the same
// name, by another spelling, or not at all (an item of its own).
#pragma once

#include <string>
#include <string_view>

#include "lines.h"
#include "record_parts.h"

namespace sheet::foundry {

// A skill the game system knows, spelt as it spells it, the statistic it
// goes with ("" for none), and the id its skill pack gives it: the system
// keys the bonuses of cyberware and chips by that id, so an item of the
// skill must carry it.
struct SystemSkill {
  std::string_view name;
  std::string_view stat;
  std::string_view id;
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
    {"Personal Grooming", "attr", "BfsJtNHg1rAIgAev"},
    {"Wardrobe & Style", "attr", "Fzmxyqm5SJhnkhFR"},
    {"Endurance", "bt", "ffkUpbGCBuGFr75q"},
    {"Strength Feat", "bt", "YN2g1fSSqYVPJej0"},
    {"Swimming", "bt", "VP45FA534hCM3PdM"},
    {"Interrogation", "cool", "fuNxSa7eVME1k9C3"},
    {"Intimidate", "cool", "6MnKnewhYaiaWjUK"},
    {"Oratory", "cool", "fE28aqLFDyHmDgYU"},
    {"Resist Torture/Drugs", "cool", "svx86NhUYhqVlLNw"},
    {"Streetwise", "cool", "qMP523mVqJxhg3D6"},
    {"Human Perception", "emp", "4ylTN4krm7fhMYJv"},
    {"Interview", "emp", "2E3HjGR4mpZ9JvSb"},
    {"Leadership", "emp", "S42KM8v8jicHpZ7P"},
    {"Perform", "emp", "4w7nTNd7RhdcbOu4"},
    {"Persuasion & Fast Talk", "emp", "35jlHqImFeL7raFt"},
    {"Seduction", "emp", "WotYfaW9pqhl7S6N"},
    {"Social", "emp", "V67rpMxivHDlXVaP"},
    {"Accounting", "int", "2PPqkzLtIHq4M4CX"},
    {"Anthropology", "int", "cEkurqZkCBf5tcfw"},
    {"Awareness/Notice", "int", "jBfPdSDGwvIEq66p"},
    {"Biology", "int", "1wk36QfemxoUrv8w"},
    {"Botany", "int", "vdzNPfVX5f6tuSdv"},
    {"Chemistry", "int", "vHt5AnwETpWCVXZu"},
    {"Composition", "int", "TH0eD2RtuS82FnlV"},
    {"Diagnose Illness", "int", "KAD6GBbuPl3lwFJt"},
    {"Education & General Knowledge", "int", "8gHJI17zyBiBuwp5"},
    {"Gamble", "int", "4zY4Vu27ewxGP9Bf"},
    {"Geology", "int", "F0rJbDVwYHsdajJd"},
    {"Hide/Evade", "int", "2XH4RXV6eJsxoald"},
    {"History", "int", "rE9y0VP69MW03CqA"},
    {"Library Search", "int", "rx5UxqZNiEgTspKk"},
    {"Mathematics", "int", "07VLrqRBJMQH1z1z"},
    {"Physics", "int", "8yMPXl1XrGc5DWrh"},
    {"Programming", "int", "Q5Nq1XC0IFHU9Az8"},
    {"Shadow/Track", "int", "VYOhfX3Ksq19fKov"},
    {"Stock Market", "int", "8B6NrDBYH64DlIUz"},
    {"System Knowledge", "int", "7j6LqZw4yDurBO1c"},
    {"Teaching", "int", "HOA3XTsjqpVxWZza"},
    {"Wilderness Survival", "int", "ankn6gB6NS5MbGfj"},
    {"Zoology", "int", "Gy7bs7ngnqLTSvnN"},
    {"Archery", "ref", "aHJuJ7WvkUOmCyVo"},
    {"Athletics", "ref", "gULme1P5CR8rXXIh"},
    {"Brawling", "ref", "i8qoUwZ5jI9KAZeK"},
    {"Dance", "ref", "F5QisKOGQp77I964"},
    {"Dodge & Escape", "ref", "IWAr3E5vpS8qFzZS"},
    {"Driving", "ref", "NppBZfDGn1X1K0r9"},
    {"Fencing", "ref", "Ft49pPt6Fu3rpQJq"},
    {"Handgun", "ref", "3XW0cvJwEaj7w33x"},
    {"Heavy Weapons", "ref", "gqlDxwD8yGDBGxFt"},
    {"Martial Arts: Aikido", "ref", "oeXfrhKtdtuxn5dx"},
    {"Martial Arts: Animal Kung Fu", "ref", "x5mxWMFyRWHg5lEV"},
    {"Martial Arts: Boxing", "ref", "g75H0sMFUSaRIXfe"},
    {"Martial Arts: Capoeira", "ref", "hJsbE1MGbFpY4lyi"},
    {"Martial Arts: Choi Li Fut", "ref", "4DcaO3UAAv2wJE50"},
    {"Martial Arts: Judo", "ref", "U7lhKboDQnnytPIe"},
    {"Martial Arts: Karate", "ref", "JtA82aiEfaiKgkt4"},
    {"Martial Arts: Savate", "ref", "ZCnRa590mHEV6UBX"},
    {"Martial Arts: Tae Kwon Do", "ref", "E8XJt0vAzvlOspLU"},
    {"Martial Arts: Thai Kickboxing", "ref", "jgvFY5BWVsanP0md"},
    {"Martial Arts: Wrestling", "ref", "GZtVOGgtxv8CCuuz"},
    {"Melee", "ref", "2s2SKbYKsvtki3TO"},
    {"Motorcycle", "ref", "GqEJ5WAwvYSJ6U0j"},
    {"Operate Heavy Machinery", "ref", "Uqm8bRDpVh3sSdZt"},
    {"Pilot: Dirigible", "ref", "HQ4kR8fP3Itquse6"},
    {"Pilot: Fixed Wing", "ref", "lEo2rOVOOSIl3np3"},
    {"Pilot: Gyro", "ref", "R4dTcTyZSnF7Gph2"},
    {"Pilot: Vectored Thrust Vehicle", "ref", "bwhkDu4H6STAvNVA"},
    {"Rifle", "ref", "G1ZOnTj4dXFQUYFg"},
    {"Stealth", "ref", "NUtXBg1TOq49mgnj"},
    {"Submachinegun", "ref", "OQQiLYJCPeqtyPJ1"},
    {"AV Tech", "tech", "TFWtoRtYFaqD0dvl"},
    {"Aero Tech", "tech", "bpUt85R2vBMGy9Rx"},
    {"Basic Tech", "tech", "JCPoKgTMWUbOhJXI"},
    {"Cryotank Operation", "tech", "0STIaPbLnIJ3mYln"},
    {"CyberTech", "tech", "Pg1Pb6bQCGSgI2xc"},
    {"Cyberdeck Design", "tech", "nxLMtbuRZPYcnasG"},
    {"Demolitions", "tech", "aMpWKwdKl1m4k9Py"},
    {"Disguise", "tech", "Ntu1h5bXoRl9O8M9"},
    {"Electronic Security", "tech", "lmLab0Y2Ao3oTyP1"},
    {"Electronics", "tech", "SeJfW93RvzORatnw"},
    {"First Aid", "tech", "IU0oTzMUQdKFEhBS"},
    {"Forgery", "tech", "KceQaX1FLMvIwXig"},
    {"Gyro Tech", "tech", "GKEJdLRhg1TUeWbm"},
    {"Paint or Draw", "tech", "Q9aGl9B0gfcUykCh"},
    {"Pharmaceuticals", "tech", "Vp6Yg5T618CrvzgK"},
    {"Photo & Film", "tech", "dyNSfYL70wvvvFKr"},
    {"Pick Lock", "tech", "my9IJnLduVckYLwg"},
    {"Pick Pocket", "tech", "SeOltIy7UECT9wZq"},
    {"Play Instrument", "tech", "f9JsVi0JgYzpitgf"},
    {"Weaponsmith", "tech", "CEdR7X6uk8OsUW8M"},
};

// The role skills the system knows.
inline constexpr SystemSkill kRoleSkills[] = {
    {"Authority", "cool", "cFbpX0cI7tul6k9q"},
    {"Charismatic Leadership", "cool", "rCQBUb65uJo0Zng5"},
    {"Combat Sense", "", "BjBZ8zc7wh52MSwK"},
    {"Credibility", "int", "Qmjux0msvvUVtcXL"},
    {"Family", "int", "o45JzpqLjjMLL7m1"},
    {"Interface", "int", "sqHlfxm32pNENNFZ"},
    {"Jury Rig", "", "4Vs8BkzHsnymmTZI"},
    {"Medical Tech", "", "f1OKKB0bc1RaGdrM"},
    {"Resources", "int", "Yafgebvct45ZRpxQ"},
    {"Streetdeal", "cool", "WF501rqiNPl4QPAv"},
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
  std::string_view id;     // the system's id for its skill, or "" for ours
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

// Each of the system's ids is 16 letters and digits.
constexpr bool ids_well_formed() {
  auto well_formed = [](std::string_view id) {
    if (id.size() != 16) return false;
    for (char c : id)
      if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
        return false;
    return true;
  };
  for (const SystemSkill& s : kDefaultSkills)
    if (!well_formed(s.id)) return false;
  for (const SystemSkill& s : kRoleSkills)
    if (!well_formed(s.id)) return false;
  return true;
}

constexpr bool ids_apart() {
  for (const SystemSkill& d : kDefaultSkills)
    for (const SystemSkill& r : kRoleSkills)
      if (d.id == r.id) return false;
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
static_assert(skills_check::distinct(kDefaultSkills, [](const SystemSkill& s) { return s.id; }));
static_assert(skills_check::distinct(kRoleSkills, [](const SystemSkill& s) { return s.id; }));
static_assert(skills_check::ids_well_formed());
static_assert(skills_check::ids_apart());

}  // namespace sheet::foundry
