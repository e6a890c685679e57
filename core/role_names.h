// A role as a sentence or a header shows it: the table's text on one line,
// without the column padding between the name and its source tag.
#pragma once

#include <string>
#include <string_view>

// "Black Marketeer (Underworld)" for the table's "Black Marketeer
// (Underworld)" padded to its columns; a role without a tag as it stands.
std::string role_in_one_line(std::string_view role);

// The name part of a role, without its tag: "Black Marketeer".
std::string_view role_name(std::string_view role);
