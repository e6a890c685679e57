// Characters as one printable HTML page: one sheet per character, each
// starting on a new printed page; inline CSS only, nothing fetched.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "character.h"

namespace sheet {

// The start of the page, up to the first sheet, titled with the
// characters' `names` (those not empty).
void write_html_start(std::string& out, std::span<const std::string> names);

// One character's sheet, its Handle lines holding `name` (a blank line when
// empty); `number` counts the sheets from 1.
void write_html_sheet(const Character& character, int number,
                      std::string_view name, std::string& out);

// The end of the page.
void write_html_end(std::string& out);

}  // namespace sheet
