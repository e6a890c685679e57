// The automatic player: answers the questions of synthra and fateline as a
// varied player would, reading only what a player at the console reads --
// the question the program waits on (letters, a number range, a line) and
// the dialogue it printed since the last answer.
//
// It answers only what the program accepts, so a run it plays holds no
// refused answer: no retry message, no purchase refused, no pass of points
// started over. Its choices come from its own generator, seeded by the
// caller; the program's dice are never touched.
#pragma once

#include <cstdint>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "player_dice.h"
#include "skill_tables.h"
#include "stdin_block.h"

// What the player is asked to make.
struct PlayerBrief {
  bool natures = false;    // take the natures when the player's dice say so
  int youngest = 16;       // the age answered, from youngest to oldest
  int oldest = 28;
  std::vector<int> roles;  // the roles it may take; empty for any
  std::string file_name;   // typed at the file-name question
};

class Player {
 public:
  Player(const PlayerBrief& brief, uint64_t seed);

  // The line (without its line feed) to type for `question`, which the
  // program asks after printing `dialogue` since the last answer.
  std::string answer(const Question& question, std::string_view dialogue);

  // Tells the player of a line someone else typed for `question`, so that
  // it can take over the rest of the run (a player who asks to finish).
  void heard(const Question& question, std::string_view dialogue,
             std::string_view line);

  // The age a fateline run is given on its command line, from youngest to
  // oldest; asked once, before the run.
  int command_line_age() { return dice_.between(brief_.youngest, brief_.oldest); }

  // How many lines the player has typed or heard.
  int answers() const { return answers_; }

 private:
  std::string choose(const Question& question);
  void learn(const Question& question, std::string_view line);
  void read_dialogue(std::string_view dialogue);

  std::string choose_letter(const Question& question);
  int choose_number(const Question& question);
  int spend(int points, int entries, int lowest, int highest, int favoured);
  int choose_quirk(bool vampire);
  int choose_stat_to_change(int step);
  int choose_skill_to_change(int step);
  int choose_pickup();
  bool may_buy_psychic() const;
  char browse(int& browsed, int wanted, int page_start, int page_first,
              int page_last);

  PlayerBrief brief_;
  PlayerDice dice_;
  int answers_ = 0;

  // What the dialogue has shown so far.
  std::string phase_;        // the heading of the step under way
  std::string chunk_;        // the dialogue since the last answer
  int stats_[10] = {};       // the statistics last listed, INT to PSY
  int psyche_ = 0;           // PSY once the psychic step has set it
  std::string categories_;   // the psychic category code
  bool awaiting_psyche_ = false;
  int offer_[3] = {-1, -1, -1};
  int quirk_count_ = 0;      // the tally a quirk dialogue last showed
  int quirk_total_ = 0;
  int list_start_ = 0;       // the first entry of the menu page last listed
  // The skills last listed by a quirk dialogue: level, and whether psychic.
  std::vector<std::pair<int, bool>> listed_skills_;

  // What the player has decided or answered.
  int role_ = -1;            // the role it means to take, then took
  std::bitset<kSkillCount> held_;  // skills the character holds
  bool entered_ = false;     // statistics or PSY typed, not rolled
  int declined_ = 0;         // totals, statistics or PSY turned down
  int swaps_ = 0;
  int swap_second_ = -1;
  int browsed_ = 0;          // pages turned at the menu under way
  int planned_quirk_ = -1;
};
