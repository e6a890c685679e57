#include "foundry_actor.h"

#include <algorithm>
#include <set>
#include <vector>

#include "foundry_ids.h"
#include "foundry_notes.h"
#include "foundry_skills.h"
#include "json_sheet.h"
#include "json_text.h"
#include "role_names.h"

namespace sheet {

namespace {

using foundry::ItemSkill;

// Foundry's own default images for an actor and for an item.
constexpr std::string_view kActorImage = "icons/svg/mystery-man.svg";
constexpr std::string_view kItemImage = "icons/svg/item-bag.svg";

constexpr std::string_view kCombatSense = "Combat Sense";

// What bytes that are not UTF-8 show as in a name: U+FFFD.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The character that starts `text`: its length and whether it is one, or
// when it is not, the length of the bytes one U+FFFD stands for (the
// longest start of a sequence that could still have been a character, as
// Unicode and every browser's decoder count them).
struct Utf8Sequence {
  std::size_t length;
  bool valid;
};
Utf8Sequence utf8_sequence(std::string_view text) {
  const unsigned char lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {1, true};
  // The continuation bytes a lead takes, and the range of the first.
  std::size_t needed = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    needed = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    needed = 2;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    needed = 3;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {1, false};
  }
  std::size_t length = 1;
  for (; length <= needed && length < text.size(); ++length) {
    const unsigned char next = static_cast<unsigned char>(text[length]);
    if (next < low || next > high) break;
    low = 0x80;
    high = 0xBF;
  }
  return {length, length == needed + 1};
}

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

struct Item {
  ItemSkill skill;
  int level = 0;
  bool held = false;  // the character has it
  std::string id;
};

// The level of the skill named `name` among `items`, 0 when missing.
int level_of(const std::vector<Item>& items, std::string_view name) {
  for (const Item& item : items)
    if (item.skill.name == name) return item.level;
  return 0;
}

// What orders an item as a native actor lists its skills: trained ones
// first, then by name, letters compared without their case (the name as
// it is parts two that differ only in case).
std::string order_key(const Item& item) {
  std::string key(1, item.level > 0 ? '0' : '1');
  for (char ch : item.skill.name)
    key += ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
  key += '\0';
  key += item.skill.name;
  return key;
}

// `items` in the order a native actor lists them; their names differ.
std::vector<Item> in_listed_order(std::vector<Item> items) {
  std::vector<std::string> keys;
  std::vector<std::size_t> order;
  for (const Item& item : items) {
    order.push_back(keys.size());
    keys.push_back(order_key(item));
  }
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  std::vector<Item> listed;
  for (std::size_t at : order) listed.push_back(std::move(items[at]));
  return listed;
}

// Every default skill and the character's others, in the order a native
// actor lists them. A skill the character holds twice (in JSON one may) is
// one item at its higher level. The system's skills carry its ids, ours
// ids drawn from the character's own text; only the first special ability
// the sheet lists, which synthra lists first as its role's, is the role
// skill.
std::vector<Item> items_of(const Character& c) {
  std::vector<Item> items;
  for (int i = 0; i < foundry::kDefaultSkillCount; ++i) {
    const foundry::SystemSkill& s = foundry::kDefaultSkills[i];
    items.push_back({{std::string(s.name), s.stat, false, false, i, s.id}, 0, false, {}});
  }
  bool role_found = false;
  for (const Skill& skill : c.skills) {
    ItemSkill found = foundry::item_skill(skill);
    auto same = std::find_if(items.begin(), items.end(), [&](const Item& item) {
      return item.skill.name == found.name;
    });
    if (same == items.end()) {
      found.role = found.role && !role_found;
      role_found = role_found || found.role;
      items.push_back({std::move(found), skill.level, true, {}});
    } else {
      same->level = same->held ? std::max<int>(same->level, skill.level)
                               : skill.level;
      same->held = true;
    }
  }
  std::set<std::string> taken;
  std::size_t own = 0;
  for (const Item& item : items) {
    if (item.skill.id.empty()) {
      ++own;
    } else {
      taken.emplace(item.skill.id);
    }
  }
  // The ids come from the character's own JSON, not from its name.
  std::string seed;
  write_json(c, 0, seed);
  const std::vector<std::string> ids = foundry::item_ids(seed, own, taken);
  std::size_t next = 0;
  for (Item& item : items)
    item.id = item.skill.id.empty() ? ids[next++] : std::string(item.skill.id);
  return in_listed_order(std::move(items));
}

void write_item(JsonText& out, const Item& item) {
  out.open_object()
      .key("_id").text(item.id)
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

void write_system(JsonText& out, const Character& c,
                  const std::vector<Item>& items) {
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
      .key("role").open_object()
      .key("value").text(role_in_one_line(c.role))
      .close_object()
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
    if (h.last != h.first) out.number(h.last);
    out.close_array().close_object();
  }
  out.close_object().key("skillsSortedBy").text("Name");
  out.key("sortedSkillIDs").open_array();
  for (const Item& item : items) out.text(item.id);
  out.close_array();
  // Both lines' initiative, and the older line's Awareness roll, add the
  // Combat Sense level from these two fields, not from the skill item.
  const int combat_sense = level_of(items, kCombatSense);
  out.key("skills").open_object()
      .key("CombatSense").open_object().key("value").number(combat_sense).close_object()
      .close_object()
      .key("CombatSenseMod").number(combat_sense)
      .close_object();
}

// The members of the actor, after an `_id` when the caller wrote one.
// There is no `_stats`: the newer cores refuse a file whose core version is
// newer than theirs and migrate one without it as old data, which a file
// shaped for the oldest core we write for survives, so leaving it out
// imports on every core the game system runs on.
void write_actor(JsonText& out, const Character& c, std::string_view name) {
  const bool player = c.program == Program::synthra;
  const std::vector<Item> items = items_of(c);
  out.key("name").text(name)
      .key("type").text(player ? "character" : "npc")
      .key("img").text(kActorImage);
  write_system(out, c, items);
  out.key("items").open_array();
  for (const Item& item : items) write_item(out, item);
  out.close_array()
      .key("effects").open_array().close_array()
      .key("flags").open_object().close_object()
      .key("prototypeToken").open_object()
      .key("name").text(name)
      .key("actorLink").boolean(player);
  // A player's token is linked to its actor, sees on a scene with vision
  // and is friendly, as a character the system makes is.
  if (player) {
    out.key("sight").open_object().key("enabled").boolean(true).close_object()
        .key("disposition").number(1);
  }
  out.close_object();
}

}  // namespace

void write_foundry_actor(const Character& c, std::string_view name,
                         std::string& text) {
  JsonText out(text);
  out.open_object();
  write_actor(out, c, name);
  out.close_object();
  text += '\n';
}

void write_pack_actor(const Character& c, std::string_view name,
                      std::string_view id, std::string& text) {
  JsonText out = JsonText::one_line(text);
  out.open_object().key("_id").text(id);
  write_actor(out, c, name);
  out.close_object();
  text += '\n';
}

std::string actor_name(std::string_view text) {
  std::string name;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Sequence next = utf8_sequence(text.substr(at));
    const unsigned char first = static_cast<unsigned char>(text[at]);
    const bool control = first < 0x20 || first == 0x7F ||
                         (first == 0xC2 && next.valid &&
                          static_cast<unsigned char>(text[at + 1]) < 0xA0);
    if (!next.valid) {
      name += kReplacement;
    } else if (control) {
      name += ' ';
    } else {
      name += text.substr(at, next.length);
    }
    at += next.length;
  }
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return name.substr(first, name.find_last_not_of(' ') + 1 - first);
}

std::string actor_name_of_file(std::string_view path) {
  std::string_view name = path.substr(path.find_last_of('/') + 1);
  for (std::string_view ending : {".json", ".txt"})
    if (name.size() > ending.size() &&
        name.substr(name.size() - ending.size()) == ending) {
      name.remove_suffix(ending.size());
      break;
    }
  return actor_name(name);
}

}  // namespace sheet
