#include "role_names.h"

namespace {

// Where a role's source tag starts; npos for a role without one.
std::size_t tag_start(std::string_view role) { return role.find('('); }

std::string_view without_trailing_spaces(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::string_view role_name(std::string_view role) {
  return without_trailing_spaces(role.substr(0, tag_start(role)));
}

std::string role_in_one_line(std::string_view role) {
  std::string line(role_name(role));
  const std::size_t tag = tag_start(role);
  if (tag != std::string_view::npos) {
    line += ' ';
    line += without_trailing_spaces(role.substr(tag));
  }
  return line;
}
