// A character as an actor file that Foundry VTT's "cyberpunk2020" game
// system imports ("Import Data" on an actor): a synthra character as a
// player character, a fateline history as an NPC whose statistics are the
// history's changes.
#pragma once

#include <string>
#include <string_view>

#include "character.h"

namespace sheet {

// The actor's name when the input gives none (standard input).
inline constexpr std::string_view kUnnamedActor = "Unnamed";

// Appends the actor file of `character` named `name`, laid out as the
// JSON library's dump(2) would lay it out, and its final line feed.
void write_foundry_actor(const Character& character, std::string_view name,
                         std::string& out);

// Appends the same actor as one line of a compendium pack, with `id` as
// its `_id`, and a line feed.
void write_pack_actor(const Character& character, std::string_view name,
                      std::string_view id, std::string& out);

// `text` as an actor's name, readable wherever it came from: a control
// character becomes a space, a byte that is not UTF-8 the replacement
// character U+FFFD, and spaces at either end go. Empty when nothing is
// left: the caller refuses a blank name.
std::string actor_name(std::string_view text);

// The actor's name for an input file: its name without folders and
// without a ".json" or ".txt" ending, as actor_name makes it.
std::string actor_name_of_file(std::string_view path);

}  // namespace sheet
