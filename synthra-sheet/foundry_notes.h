// What an actor file carries beyond the numbers the game system has fields
// for: the notes the actor sheet shows (HTML) and the lifepath texts it
// keeps without showing them (plain text).
#pragma once

#include <string>

#include "character.h"

namespace sheet::foundry {

// The notes as HTML: the statistics the system has no field for, the wage,
// the look and motivations, the family, the natures (psychic categories in
// words) and every year of the history with its person.
std::string notes_html(const Character& character);

// The lifepath texts, as the sheet prints them: the family block, the look
// (clothing, hair, affectations, ethnicity), the motivations, and every
// year of the history.
std::string family_text(const Character& character);
std::string style_text(const Character& character);
std::string motivations_text(const Character& character);
std::string events_text(const Character& character);

}  // namespace sheet::foundry
