// The automatic player and the crowd's names for the web page: the same
// C++ the console's crowd runs, linked into synthra's module, whose
// functions the page calls (ccall) on an instance of its own. The page runs
// each program as usual and asks the player for the line to send whenever
// the program waits for one.
#include <emscripten.h>

#include <memory>
#include <string>
#include <vector>

#include "names.h"
#include "player.h"
#include "role_names.h"
#include "tables.h"

namespace {

std::unique_ptr<Player> player;
std::string line;  // the last text handed to the page, kept until the next
HandleDraw handles;

Question question_of(int kind, const char* letters, int min, int max) {
  static_assert(static_cast<int>(Question::Kind::letters) == 0 &&
                static_cast<int>(Question::Kind::number) == 1 &&
                static_cast<int>(Question::Kind::line) == 2);
  Question q;
  q.kind = static_cast<Question::Kind>(kind);
  q.letters = letters;
  q.min = min;
  q.max = max;
  return q;
}

// The role numbers of a list such as "4,35"; none for "".
std::vector<int> roles_of(const char* list) {
  std::vector<int> roles;
  std::string number;
  for (const char* at = list;; ++at) {
    if (*at >= '0' && *at <= '9') {
      number += *at;
      continue;
    }
    if (!number.empty()) {
      const int role = std::stoi(number);
      if (role < kRoleCount) roles.push_back(role);
      number.clear();
    }
    if (*at == '\0') return roles;
  }
}

}  // namespace

extern "C" {

// Starts the player of one member, seeded from its clock, as the console's
// crowd does: its natures, ages, roles and the file name it types.
EMSCRIPTEN_KEEPALIVE void player_begin(double clock, int natures, int youngest,
                                       int oldest, const char* roles,
                                       const char* file_name) {
  PlayerBrief brief;
  brief.natures = natures != 0;
  brief.youngest = youngest;
  brief.oldest = oldest;
  brief.roles = roles_of(roles);
  brief.file_name = file_name;
  player = std::make_unique<Player>(brief, static_cast<uint64_t>(static_cast<long long>(clock)));
}

// The line to send (without its line feed) for the question the program
// waits on, after printing `dialogue` since the last answer.
EMSCRIPTEN_KEEPALIVE const char* player_answer(int kind, const char* letters, int min,
                                               int max, const char* dialogue) {
  line = player ? player->answer(question_of(kind, letters, min, max), dialogue) : "";
  return line.c_str();
}

// Tells the player of a line the player at the page sent, so that it can
// finish the run from there.
EMSCRIPTEN_KEEPALIVE void player_heard(int kind, const char* letters, int min, int max,
                                       const char* dialogue, const char* sent) {
  if (player) player->heard(question_of(kind, letters, min, max), dialogue, sent);
}

// The age a fateline member is given on its command line.
EMSCRIPTEN_KEEPALIVE int player_command_line_age() {
  return player ? player->command_line_age() : 16;
}

// Starts the names of a new crowd.
EMSCRIPTEN_KEEPALIVE void crowd_begin() { handles = HandleDraw(); }

// The handle of the crowd's member that runs at `clock`.
EMSCRIPTEN_KEEPALIVE const char* crowd_handle(double clock) {
  line = handles.next(static_cast<long long>(clock));
  return line.c_str();
}

// The file name a member's name is typed as.
EMSCRIPTEN_KEEPALIVE const char* crowd_file(const char* name) {
  line = file_of(name);
  return line.c_str();
}

// The roles, for the page's choice of them: how many, and each on one line.
EMSCRIPTEN_KEEPALIVE int role_count() { return kRoleCount; }
EMSCRIPTEN_KEEPALIVE const char* role_text(int role) {
  line = role >= 0 && role < kRoleCount ? role_in_one_line(roles[role]) : "";
  return line.c_str();
}

}  // extern "C"
