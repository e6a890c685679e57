// A Foundry VTT module that brings many actors in at once: its manifest
// and one compendium pack of actors, one actor a line, which a game master
// unpacks into Foundry's modules and drags the actors out of.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "character.h"

namespace sheet {

// The module's title when none is given.
inline constexpr std::string_view kDefaultModuleTitle = "synthra-characters";

// The module's id for `title`: its ASCII letters and digits in lower case,
// every other run of characters one hyphen, none at either end; empty when
// the title has no letter or digit, which a caller refuses.
std::string module_id_of(std::string_view title);

// A file of an archive: its path inside it and its bytes.
struct ArchiveFile {
  std::string path;
  std::string bytes;
};

class FoundryModule {
 public:
  // A module titled `title`, whose id module_id_of gives (not empty).
  explicit FoundryModule(std::string_view title);
  // Adds `character` as an actor named `name`, with an id of its own in
  // the pack, drawn from the character and its name.
  void add(const Character& character, std::string_view name);
  // MODULE_ID/module.json and MODULE_ID/packs/characters.db.
  std::vector<ArchiveFile> files() const;

 private:
  std::string title_;
  std::string id_;
  std::string pack_;
  std::set<std::string> actor_ids_;
};

}  // namespace sheet
