#include "foundry_module.h"

#include "foundry_actor.h"
#include "foundry_ids.h"
#include "json_sheet.h"
#include "json_text.h"

namespace sheet {

namespace {

constexpr std::string_view kPackName = "characters";
constexpr std::string_view kSystemId = "cyberpunk2020";
// The module's own version: it holds characters, not code, so there is
// nothing for a later one to bring.
constexpr std::string_view kModuleVersion = "1.0.0";
// The cores it is for: the oldest the game system runs on, and the newest
// whose import code the actor files were checked against.
constexpr std::string_view kOldestCore = "10";
constexpr std::string_view kVerifiedCore = "11";

bool is_letter_or_digit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string module_id_of(std::string_view title) {
  std::string id;
  bool gap = false;
  for (char c : title) {
    if (!is_letter_or_digit(c)) {
      gap = !id.empty();
      continue;
    }
    if (gap) id += '-';
    gap = false;
    id += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return id;
}

FoundryModule::FoundryModule(std::string_view title)
    : title_(title), id_(module_id_of(title)) {}

void FoundryModule::add(const Character& character, std::string_view name) {
  std::string seed;
  write_json(character, 0, seed);
  seed += '\n';
  seed += name;
  std::string id = foundry::item_ids(seed, 1, actor_ids_)[0];
  actor_ids_.insert(id);
  write_pack_actor(character, name, id, pack_);
}

std::vector<ArchiveFile> FoundryModule::files() const {
  const std::string pack_path = "packs/" + std::string(kPackName) + ".db";
  std::string manifest;
  JsonText out(manifest);
  out.open_object()
      .key("id").text(id_)
      .key("title").text(title_)
      .key("version").text(kModuleVersion)
      .key("compatibility").open_object()
      .key("minimum").text(kOldestCore)
      .key("verified").text(kVerifiedCore)
      .close_object()
      .key("relationships").open_object()
      .key("systems").open_array()
      .open_object().key("id").text(kSystemId).close_object()
      .close_array()
      .close_object()
      .key("packs").open_array()
      .open_object()
      .key("name").text(kPackName)
      .key("label").text(title_)
      .key("path").text(pack_path)
      .key("type").text("Actor")
      .key("system").text(kSystemId)
      .close_object()
      .close_array()
      .close_object();
  manifest += '\n';
  return {{id_ + "/module.json", manifest}, {id_ + "/" + pack_path, pack_}};
}

}  // namespace sheet
