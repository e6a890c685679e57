/*
 * Finds a skill's item by trying the tables in turn: renames, the system's default skills, its
 * role skills, and last an item of its own.
 */
#include "foundry_skills.h"

#include <algorithm>

namespace sheet::foundry {

std::string_view stat_of_tag(std::string_view tag) {
  for (const TagStat& t : kTagStats)
    if (t.tag == tag) return t.stat;
  return "";
}

ItemSkill item_skill(const Skill& skill) {
  std::string_view name = skill.name;
  // Comes first because the tables below hold the system's spelling: "Cyber Tech" is found only as
  // "CyberTech".
  for (const Renamed& r : kRenamed)
    if (r.ours == name) name = r.theirs;
  ItemSkill item;
  item.name = std::string(name);
  for (int i = 0; i < kDefaultSkillCount; ++i)
    if (kDefaultSkills[i].name == name) {
      item.stat = kDefaultSkills[i].stat;
      item.default_index = i;
      item.id = kDefaultSkills[i].id;
      return item;
    }
  for (const SystemSkill& s : kRoleSkills)
    if (s.name == name) {
      item.stat = s.stat;
      item.role = true;
      item.id = s.id;
      return item;
    }
  // No table matched, so id stays empty and default_index -1; a BOD tag gives "bt".
  item.stat = stat_of_tag(skill.category);
  item.psychic = skill.category == "PSY";
  item.role = std::find(std::begin(kOwnRoleSkills), std::end(kOwnRoleSkills),
                        name) != std::end(kOwnRoleSkills);
  return item;
}

}  // namespace sheet::foundry
