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

// The actor's name for an input file: its name without folders and
// without a ".json" or ".txt" ending; kUnnamedActor when nothing is left.
std::string actor_name_of_file(std::string_view path);

}  // namespace sheet
