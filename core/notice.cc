#include "notice.h"

#include <cstdio>

namespace {

// The authors and terms, and that the game's owners have not approved it.
constexpr char kNotice[] =
    "Written by the Synthra team; freeware, to be copied and shared freely.\n"
    "CyberPunk is a trademark of its owners, who have not approved this\n"
    "program; it is an unofficial aid for players and referees.\n";

}  // namespace

void print_banner(const char* title) {
  std::fputs(title, stdout);
  std::fputs(kNotice, stdout);
  std::fputs("\n", stdout);
}
