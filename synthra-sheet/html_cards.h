// Characters as compact cards for a game master's table: several cards to
// a printed page, none cut by a page break, each holding what play needs at
// a glance; one self-contained page, inline CSS only, nothing fetched.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "character.h"

namespace sheet {

// The start of the page, up to the first card, titled with the
// characters' `names` (those not empty).
void write_cards_start(std::string& out, std::span<const std::string> names);

// One character's card, headed with its `name` (a blank line when empty);
// `number` counts the cards from 1.
void write_card(const Character& character, int number, std::string_view name,
                std::string& out);

// The end of the page.
void write_cards_end(std::string& out);

}  // namespace sheet
