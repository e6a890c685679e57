// The small pieces every printed page is made of: escaped text in an
// element, a number, and the names the sheet's labels give.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "character.h"

namespace sheet {

// The text with &, <, >, " and ' written as HTML character references.
void put_escaped(std::string& out, std::string_view text);

// "Handle: " and the character's `name` on the line for it, or the line
// left blank to write a name on.
void put_handle(std::string& out, std::string_view name);

// The text, escaped, in an element `tag`, of the class `cls` when given.
void put_text(std::string& out, std::string_view tag, std::string_view text,
              std::string_view cls = "");

// The number in an element `tag`, of the class `cls` when given.
void put_number(std::string& out, std::string_view tag, long number,
                std::string_view cls = "");

// The lines as the items of a list; nothing when there are none.
void put_list(std::string& out, const std::vector<std::string>& lines);

// A label of the sheet without its padding and colon: "Hair".
std::string_view label_of(std::string_view label);

// Statistic `i`'s full name, from its sheet label: "Intelligence".
std::string_view stat_name(int i);

// The statistics fateline's history changed: the indices of those that
// are not 0, which are all its sheet's numbers say (the rest stay 0).
std::vector<int> adjusted_stats(const Character& character);

// The character's age: the year after the last of its history.
int age_of(const Character& character);

// A page's title: `what`, then the names given, "Character sheets: Razor,
// Vex", by which a browser's tab or a printer's queue tells pages apart.
std::string page_title(std::string_view what, std::span<const std::string> names);

// The start of a self-contained HTML5 page titled `title` whose only style
// sheet is `style`, up to and including the opening body tag.
void put_page_start(std::string& out, std::string_view title,
                    std::string_view style);

// The end of the page begun by put_page_start.
void put_page_end(std::string& out);

}  // namespace sheet
