/*
 * Turns one character into a single JSON actor document for Foundry VTT, appended to the caller's
 * string. The skills are first merged into one item list, then the character's own JSON seeds one
 * id per item, and items and ids are written side by side by index. All output goes through one
 * JsonText in document order, so each helper must close what it opened before the next key
 * follows. The last function stands apart and derives an actor's name from a file path.
 */
#include "foundry_actor.h"

#include <algorithm>
#include <vector>

#include "foundry_ids.h"
#include "foundry_notes.h"
#include "foundry_skills.h"
#include "json_sheet.h"
#include "json_text.h"

namespace sheet {

namespace {

using foundry::ItemSkill;

// Foundry's own default images for an actor and for an item.
constexpr std::string_view kActorImage = "icons/svg/mystery-man.svg";
constexpr std::string_view kItemImage = "icons/svg/item-bag.svg";

// Marks a psychic power, which the system has no kind of skill for.
constexpr std::string_view kPsychicFlavor = "(psychic)";

// The rolls of a d10 that hit each location.
struct HitLocation {
  std::string_view name;
  int first;
  int last;
};
constexpr HitLocation kHitLocations[] = {
    {"Head", 1, 1}, {"Torso", 2, 4}, {"rArm", 5, 5},
    {"lArm", 6, 6}, {"lLeg", 7, 8},  {"rLeg", 9, 10},
};

// The flag `held` tells a default entry's level 0 from a level read from the sheet; it steers the
// merge and is not written out.
struct Item {
  ItemSkill skill;
  int level = 0;
  bool held = false;  // the character has it
};

// Every default skill, then the character's others in sheet order; a skill
// the character holds twice (in JSON one may) is one item at its higher
// level.
std::vector<Item> items_of(const Character& c) {
  std::vector<Item> items;
  for (int i = 0; i < foundry::kDefaultSkillCount; ++i) {
    const foundry::SystemSkill& s = foundry::kDefaultSkills[i];
    items.push_back({{std::string(s.name), s.stat, false, false, i}});
  }
  for (const Skill& skill : c.skills) {
    ItemSkill found = foundry::item_skill(skill);
    auto same = std::find_if(items.begin(), items.end(), [&](const Item& item) {
      return item.skill.name == found.name;
    });
    // The search compares the name item_skill gives, not the sheet's own, so `found` may be moved
    // from only after it. The push_back may invalidate `same`, which this branch no longer uses.
    if (same == items.end()) {
      items.push_back({std::move(found), skill.level, true});
    } else {
      // The first held level replaces the default's 0 outright, so a level of -1 stays -1 where a
      // plain maximum would give 0. Later duplicates take the higher: 3, then 5, gives 5.
      same->level = same->held ? std::max<int>(same->level, skill.level)
                               : skill.level;
      same->held = true;
    }
  }
  return items;
}

void write_item(JsonText& out, const Item& item, const std::string& id) {
  out.open_object()
      .key("_id").text(id)
      .key("name").text(item.skill.name)
      .key("type").text("skill")
      .key("img").text(kItemImage)
      .key("system").open_object()
      .key("flavor").text(item.skill.psychic ? kPsychicFlavor : "")
      .key("notes").text("")
      .key("level").number(item.level)
      .key("chipLevel").number(0)
      .key("ip").number(0)
      .key("diffMod").number(1)
      .key("isChipped").boolean(false)
      .key("isRoleSkill").boolean(item.skill.role)
      .key("stat").text(item.skill.stat)
      .close_object()
      .key("effects").open_array().close_array()
      .key("flags").open_object().close_object()
      .close_object();
}

// Expects the actor's object to be open and leaves it open, with "system" complete. `points` is
// summed while the statistics are written, since its key comes after them. The age is the first
// age plus one for each year of history.
void write_system(JsonText& out, const Character& c) {
  out.key("system").open_object().key("stats").open_object();
  int points = 0;
  for (const foundry::SystemStat& s : foundry::kSystemStats) {
    const int value = c.stat[static_cast<std::size_t>(s.ours)];
    points += value;
    out.key(s.key).open_object()
        .key("base").number(value)
        .key("tempMod").number(0)
        .close_object();
  }
  out.close_object()
      .key("role").open_object().key("value").text(c.role).close_object()
      .key("age").number(kFirstAge + static_cast<int>(c.history.size()))
      .key("points").number(points)
      .key("humanity").number(c.stat[HUM])
      .key("damage").number(0)
      .key("eurobucks").number(c.money)
      .key("events").text(foundry::events_text(c))
      .key("family").text(foundry::family_text(c))
      .key("style").text(foundry::style_text(c))
      .key("motivations").text(foundry::motivations_text(c))
      .key("notes").text(foundry::notes_html(c))
      .key("hitLocations").open_object();
  for (const HitLocation& h : kHitLocations) {
    out.key(h.name).open_object().key("location").open_array();
    out.number(h.first);
    // A location hit by one roll gets one number, a range its two ends: Head gives [1], Torso [2,
    // 4].
    if (h.last != h.first) out.number(h.last);
    out.close_array().close_object();
  }
  out.close_object().key("skillsSortedBy").text("Name").close_object();
}

}  // namespace

void write_foundry_actor(const Character& c, std::string_view name,
                         std::string& text) {
  const bool player = c.program == Program::synthra;
  const std::vector<Item> items = items_of(c);
  // The ids come from the character's own JSON, not from its name.
  std::string seed;
  write_json(c, 0, seed);
  const std::vector<std::string> ids = foundry::item_ids(seed, items.size());

  JsonText out(text);
  out.open_object()
      .key("name").text(name)
      .key("type").text(player ? "character" : "npc")
      .key("img").text(kActorImage);
  write_system(out, c);
  out.key("items").open_array();
  for (std::size_t i = 0; i < items.size(); ++i) write_item(out, items[i], ids[i]);
  out.close_array()
      .key("effects").open_array().close_array()
      .key("flags").open_object().close_object()
      .key("prototypeToken").open_object()
      .key("name").text(name)
      .key("actorLink").boolean(player)
      .close_object()
      .close_object();
  // The line feed goes straight to the string, so it must follow the last close_object.
  text += '\n';
}

std::string actor_name_of_file(std::string_view path) {
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole path.
  std::string_view name = path.substr(path.find_last_of('/') + 1);
  for (std::string_view ending : {".json", ".txt"})
    if (name.size() > ending.size() &&
        name.substr(name.size() - ending.size()) == ending) {
      name.remove_suffix(ending.size());
      // At most one ending goes: "a.txt.json" becomes "a.txt". A file named just ".json" keeps its
      // name, as the size test is strict.
      break;
    }
  return name.empty() ? std::string(kUnnamedActor) : std::string(name);
}

}  // namespace sheet
