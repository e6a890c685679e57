/*
 * Plays the person at the console by reading what the program prints. For each question,
 * read_dialogue gathers facts from the new text, choose picks a line by the wording of the prompt,
 * and learn records what that line commits the player to; heard does the first and last of these
 * for a line typed by someone else. The three steps share chunk_, the text that led up to the
 * question. Random choices come from dice_ alone, so the same seed, brief and dialogue give the
 * same answers, and adding, dropping or moving a draw changes the answers after it.
 */
#include "player.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "careers.h"
#include "psychic.h"
#include "skill_tables.h"
#include "tables.h"

namespace {

// The headings that open the steps whose questions sound alike.
constexpr const char* kHeadings[] = {
    "Roll Stats:\n",      "Buy Stats:\n",       "Move Stats:\n",
    "Get Role:\n",        "Distribute Skill Points:\n",
    "Pickup Skills:\n",   "PSY Skills:\n",      "Vampire Quirks:\n",
    "Werewolf Quirks:\n", "Generate Fate Line:\n", "File Output:\n"};

constexpr int kPrimaries = 9;     // INT to BOD
constexpr int kQuirkStats = 10;   // INT to PSY
constexpr int kMenuPage = 15;     // entries on a page of a paged menu
constexpr int kMostBrowsing = 3;  // pages turned before choosing, at most

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// substr stops at the end of a shorter text, which then simply compares unequal.
bool starts_with(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

// The text after the last line feed: the question a prompt printed.
std::string_view last_line(std::string_view text) {
  const std::size_t end = text.rfind('\n');
  return end == std::string_view::npos ? text : text.substr(end + 1);
}

// The whole number at the start of `text` (after blanks); `fallback` when
// there is none.
int number_at(std::string_view text, int fallback) {
  // " -3 left" gives -3 and "7)" gives 7. Blanks here are spaces, not tabs, and a sign with no
  // digit after it gives the fallback.
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
    negative = text[at] == '-';
    ++at;
  }
  if (at == text.size() || text[at] < '0' || text[at] > '9') return fallback;
  int value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    value = value * 10 + (text[at] - '0');
  }
  return negative ? -value : value;
}

// The number that follows the last `marker` in `text`.
int number_after(std::string_view text, std::string_view marker, int fallback) {
  // Searches from the end, since a tally may be printed several times in one chunk and the last is
  // the current one.
  const std::size_t at = text.rfind(marker);
  if (at == std::string_view::npos) return fallback;
  return number_at(text.substr(at + marker.size()), fallback);
}

// Every line of `text`, in order.
std::vector<std::string_view> lines_of(std::string_view text) {
  // The lines are views into text, which must outlive them. "a\n\nb" gives three lines with an
  // empty one in the middle, while a final line feed adds no empty line.
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(at));
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// The skill whose short or long name is `text`, among `first` to the last;
// -1 for none.
int skill_named(std::string_view text, int first) {
  for (int k = first; k < kSkillCount; ++k) {
    if (text == short_skills[k] || text == long_skills[k]) return k;
  }
  return -1;
}

// The group tag (the first seven columns) of a skill's texts.
std::string_view tag_of(const char* skill_text) {
  return std::string_view(skill_text).substr(0, sheet::kTagWidth);
}

// The statistic a role leans on: the one its special ability is tagged
// with, reflexes for the combat senses.
int key_stat(int role) {
  // Tags are compared with their padding, at the full seven columns, so the blanks in kTags
  // matter. A tag outside the table falls back to INT.
  if (role < 0) return INT;
  const std::string_view tag = tag_of(long_skills[careers[role].skill[0]]);
  struct TagStat {
    const char* tag;
    int stat;
  };
  static constexpr TagStat kTags[] = {
      {"(INT)  ", INT}, {"(REF)  ", REF}, {"(COOL) ", CL},  {"(TECH) ", TECH},
      {"(EMP)  ", EMP}, {"(ATTR) ", ATT}, {"(BOD)  ", BOD}, {"(SPEC) ", REF}};
  for (const TagStat& t : kTags) {
    if (tag == t.tag) return t.stat;
  }
  return INT;
}

// The group of skills a role's pickups lean to: its special ability's.
std::string_view favoured_group(int role) {
  // The empty group for a missing role leaves choose_pickup without favourites.
  if (role < 0) return {};
  const std::string_view tag = tag_of(short_skills[careers[role].skill[0]]);
  return tag == "(SPEC) " ? std::string_view("(REF)  ") : tag;
}

}  // namespace

Player::Player(const PlayerBrief& brief, uint64_t seed)
    : brief_(brief), dice_(seed) {
  const std::vector<int>& roles = brief_.roles;
  // The role is drawn before the first question, so choices of statistics made ahead of the role
  // question can already lean towards it. learn replaces it if another number is typed.
  role_ = roles.empty() ? dice_.between(0, kRoleCount - 1)
                        : roles[static_cast<std::size_t>(
                              dice_.between(0, static_cast<int>(roles.size()) - 1))];
}

// The order matters: choose depends on the facts just read, and learn must see the same chunk_ as
// choose did.
std::string Player::answer(const Question& question, std::string_view dialogue) {
  read_dialogue(dialogue);
  std::string line = choose(question);
  learn(question, line);
  ++answers_;
  return line;
}

// Draws no dice, so lines typed beforehand do not use up the player's random sequence.
void Player::heard(const Question& question, std::string_view dialogue,
                   std::string_view line) {
  read_dialogue(dialogue);
  learn(question, line);
  ++answers_;
}

void Player::read_dialogue(std::string_view dialogue) {
  // A retry message stands on the line of the question it repeats, which
  // came before the refused answer: the question is read from there.
  const bool retry = starts_with(dialogue, "Invalid input -- not one of") ||
                     starts_with(dialogue, "Number out of range.");
  if (retry) {
    // The old question is put in front of the message, so tests on the start of the prompt still
    // recognise it. As chunk_ begins with the question again, a second refusal in a row works the
    // same way.
    chunk_ = std::string(last_line(chunk_)) + std::string(dialogue);
  } else {
    chunk_.assign(dialogue);
  }
  // The step under way is the one whose heading stands last.
  std::size_t latest = 0;
  // Positions are stored one too high so that 0 can mean none found, even for a heading at the
  // very start. A chunk without a heading leaves phase_ at the step already under way.
  for (const char* heading : kHeadings) {
    const std::size_t at = dialogue.rfind(heading);
    if (at != std::string_view::npos && at + 1 > latest) {
      latest = at + 1;
      phase_ = heading;
    }
  }
  const std::vector<std::string_view> lines = lines_of(dialogue);
  // The psychic step ends by printing PSY and the category code.
  if (awaiting_psyche_ && lines.size() >= 3 && lines[0].empty()) {
    // The flag, set when learn sees the PSY value accepted, stays up until a chunk has this shape:
    // an empty line, the number, then the category letters.
    psyche_ = number_at(lines[1], psyche_);
    categories_ = lines[2];
    awaiting_psyche_ = false;
  }
  const bool skills_listed = contains(dialogue, "Which skill to");
  const bool offered = contains(dialogue, "Please choose one of the above");
  bool page_seen = false;
  // The list of skills belongs to one chunk, whereas stats_, offer_ and the quirk tally keep their
  // values until a later chunk replaces them.
  listed_skills_.clear();
  for (std::string_view line : lines) {
    // Every list the dialogue prints numbers its lines from 0 up.
    const std::size_t digits = line.find_first_not_of(' ');
    if (digits == std::string_view::npos || line[digits] < '0' || line[digits] > '9') continue;
    const int n = number_at(line, -1);
    // Takes what follows the first space after the number: "  3 = Fangs" gives n = 3 and rest "=
    // Fangs". A line with a number and no space after it gives an empty rest.
    std::string_view rest = line.substr(line.find(' ', digits) == std::string_view::npos
                                            ? line.size()
                                            : line.find(' ', digits) + 1);
    // A page of a menu: "N = entry" or "N (TAG) skill".
    if (!page_seen && (starts_with(rest, "= ") || starts_with(rest, "("))) {
      // The first entry in the chunk tells which page is showing; browse compares the wanted entry
      // with it.
      list_start_ = n;
      page_seen = true;
    }
    // A statistic: its number, its name, then its value (after " = " when
    // it was just rolled).
    if (n < kQuirkStats && starts_with(rest, statistic[n])) {
      // Both " = 7" and "  7" are stripped down to "7". If no number follows the name, the old
      // value stays.
      std::string_view value = rest.substr(std::strlen(statistic[n]));
      while (!value.empty() && (value[0] == ' ' || value[0] == '=')) value.remove_prefix(1);
      stats_[n] = number_at(value, stats_[n]);
    }
    // A skill of a quirk dialogue's list: its number, its short name, its
    // level.
    const std::size_t width = std::strlen(short_skills[0]);
    // Rows are taken while their numbers run 0, 1, 2 without a gap, so a skill's index in
    // listed_skills_ is also the number to type for it. Short names are read at the width of the
    // first one in the table.
    if (skills_listed && rest.size() > width + 1 &&
        n == static_cast<int>(listed_skills_.size())) {
      const int skill = skill_named(rest.substr(0, width), 0);
      if (skill >= 0) {
        listed_skills_.emplace_back(number_at(rest.substr(width + 1), 0),
                                    skill >= kFirstPsychic);
      }
    }
    // An entry of a psychic purchase's offer.
    if (offered && n < 3) offer_[n] = skill_named(rest, kFirstPsychic);
  }
  if (contains(dialogue, "Number of quirks = ")) {
    quirk_count_ = number_after(dialogue, "Number of quirks = ", quirk_count_);
    quirk_total_ = number_after(dialogue, "Total cost = ", quirk_total_);
  }
}

std::string Player::choose(const Question& question) {
  switch (question.kind) {
    case Question::Kind::line:
      return brief_.file_name;
    case Question::Kind::letters:
      return choose_letter(question);
    case Question::Kind::number:
      break;
  }
  // Keeps the choice inside the question's own limits, so a poor guess does not turn into an
  // endless run of refusals.
  const int n = std::clamp(choose_number(question), question.min, question.max);
  return std::to_string(n);
}

// Works from the line alone, whether the player chose it or someone typed it, so it has to cope
// with text that choose would not produce.
void Player::learn(const Question& question, std::string_view line) {
  const std::string_view prompt = last_line(chunk_);
  const int n = number_at(line, -1);
  if (question.kind == Question::Kind::letters) {
    const std::size_t at = line.find_first_not_of(" \t");
    const char letter = at == std::string_view::npos ? '\0' : line[at];
    if (starts_with(prompt, "Enter or Roll")) entered_ = letter == 'e';
    // The value and the categories are printed after this answer, so they are picked up by the
    // next read_dialogue.
    if (starts_with(prompt, "PSY = ") && letter == 'y') awaiting_psyche_ = true;
    if (contains(prompt, "full were-wolf?") && letter == 'w') held_.set(kTransform);
    // Counts the answers given at a paged menu since the last 'c'; the l and s of the longer menu
    // count as well. Choosing starts the count afresh for the next menu.
    if (contains(prompt, "(c/f/b")) browsed_ = letter == 'c' ? 0 : browsed_ + 1;
    return;
  }
  if (question.kind != Question::Kind::number || n < 0) return;
  if (starts_with(prompt, "Role number")) {
    role_ = std::clamp(n, 0, kRoleCount - 1);
    for (int16_t skill : careers[role_].skill) {
      // Package slots marked kOpen name no skill and have no bit to set.
      if (skill != kOpen) held_.set(static_cast<std::size_t>(skill));
    }
  } else if (starts_with(prompt, "Skill number") ||
             (question.min == kFirstPilot && question.max == kLastPilot)) {
    // kPsychicEntry is a line of the menu that leads to another offer, not a skill, so it must not
    // be marked as held.
    if (n != kPsychicEntry && n < kSkillCount) held_.set(static_cast<std::size_t>(n));
  } else if (starts_with(prompt, "Please choose one of the above") && n < 3 &&
             offer_[n] >= 0) {
    held_.set(static_cast<std::size_t>(offer_[n]));
  } else if (starts_with(prompt, "Quirk number") || contains(chunk_, "At least 2 quirks.")) {
    // The plan is used up; the next quirk has to be planned from the new tally.
    planned_quirk_ = -1;
  }
}

// Decides between choosing and turning a page, given the number of the entry wanted and the first
// entry shown. With entry 20 wanted and a page that starts at 0, entry 20 lies past 0 + 15, so
// half the time the answer is 'f' and otherwise 'c'. The early returns come before the draw and
// use no dice.
char Player::browse(int& browsed, int wanted, int page_start, int page_first,
                    int page_last) {
  if (browsed >= kMostBrowsing || wanted < 0) return 'c';
  if (wanted >= page_start && wanted < page_start + kMenuPage) return 'c';
  if (!dice_.chance(1, 2)) return 'c';
  if (wanted >= page_start + kMenuPage && page_start < page_last) return 'f';
  if (wanted < page_start && page_start > page_first) return 'b';
  return 'c';
}

std::string Player::choose_letter(const Question& question) {
  const std::string_view prompt = last_line(chunk_);
  const std::string_view mask = question.letters;
  // Falls back to the first letter allowed when the question does not accept the wanted one.
  auto pick = [&](char wanted) {
    return std::string(1, mask.find(wanted) != std::string_view::npos ? wanted
                                                                       : mask[0]);
  };
  auto either = [&](char a, char b, int in, int of) {
    return pick(dice_.chance(in, of) ? a : b);
  };
  // Must come before the rest, as pick reads mask[0].
  if (mask.empty()) return "";
  if (starts_with(prompt, "Enter or Roll stats/totals?")) return either('e', 'r', 1, 2);
  if (starts_with(prompt, "Stats or Total?")) return either('s', 't', 1, 2);
  if (starts_with(prompt, "Are these acceptable?")) {
    if (phase_ == "Roll Stats:\n" && !entered_) {
      int total = 0;
      for (int i = 0; i < kPrimaries; ++i) total += stats_[i];
      // Turns down a rolled set that averages less than 5 over the nine statistics. declined_ is
      // shared with the refusals of character points and of PSY below, so those made here count
      // towards their limits as well.
      if (total < 45 && declined_ < 3) {
        ++declined_;
        return pick('n');
      }
    }
    return pick('y');
  }
  if (starts_with(prompt, "Is this acceptable?")) {
    const int points = number_after(chunk_, "Character points = ", 0);
    // Fewer than 18 points can never buy nine statistics of at least 2.
    if (points < 18 || (!entered_ && points < 45 && declined_ < 4)) {
      ++declined_;
      return pick('n');
    }
    return pick('y');
  }
  if (starts_with(prompt, "Do you want to rearrange your stats?")) return either('y', 'n', 2, 5);
  if (starts_with(prompt, "Do you want to switch any others?")) {
    // At most two swaps; swaps_ grows when the first statistic of a pair is chosen.
    return pick(swaps_ < 2 && dice_.chance(1, 3) ? 'y' : 'n');
  }
  if (contains(prompt, "going to be a vampire?")) {
    // Without natures in the brief the test stops before the draw, so the dice stay where they
    // are.
    return pick(brief_.natures && dice_.chance(1, 6) ? 'y' : 'n');
  }
  if (contains(prompt, "going to be a were-wolf?")) {
    return pick(brief_.natures && dice_.chance(1, 5) ? 'y' : 'n');
  }
  if (contains(prompt, "going to have Psychic abilities?")) {
    return pick(brief_.natures && dice_.chance(1, 3) ? 'y' : 'n');
  }
  if (contains(prompt, "lycanthrope, or full were-wolf?")) return either('l', 'w', 1, 2);
  if (starts_with(prompt, "Enter or Roll PSY stat?")) return either('e', 'r', 1, 2);
  if (starts_with(prompt, "PSY = ")) {
    // Skips the six characters of "PSY = " to reach the value.
    const int value = number_at(prompt.substr(6), 0);
    if (!entered_ && value < 5 && declined_ < 6) {
      ++declined_;
      return pick('n');
    }
    return pick('y');
  }
  if (starts_with(prompt, "You may stop collecting quirks")) return pick('y');
  // The whole prompt is compared, which keeps this menu apart from the one that ends in
  // (c/f/b/l/s) below.
  if (prompt == "Choose, Forward, Backward (c/f/b) ") {
    if (phase_ == "Vampire Quirks:\n") {
      // A new quirk is planned each time the menu asks, even after a page turn; the plan standing
      // when 'c' is given is the one typed at "Quirk number".
      planned_quirk_ = choose_quirk(true);
      return pick(browse(browsed_, planned_quirk_, list_start_, 0,
                         kVampireQuirks - kMenuPage));
    }
    return pick(browse(browsed_, role_, list_start_, 0, kRoleCount - kMenuPage));
  }
  if (contains(prompt, "(c/f/b/l/s)")) {
    if (browsed_ < 2 && dice_.chance(1, 5)) {
      static constexpr char kBrowsing[] = "fbls";
      return pick(kBrowsing[dice_.between(0, 3)]);
    }
    return pick('c');
  }
  if (contains(prompt, "long skill names?") || contains(prompt, "short skill names?")) {
    return either('l', 's', 1, 3);
  }
  // Agrees to a yes-or-no question not recognised above, and otherwise gives the first letter
  // allowed.
  return pick(mask.find('y') != std::string_view::npos ? 'y' : mask[0]);
}

// A value for the next of `entries` entries that are bought from `points`
// at `lowest` to `highest` each, so that the entries after it can still
// spend exactly what is left; `favoured` when it is the entry that matters
// most.
int Player::spend(int points, int entries, int lowest, int highest,
                  int favoured) {
  // The limits leave the later entries a share they can pay for and use up. With 60 points for 9
  // entries at 2 to 10, low is 2, high is 10 and the share 6, so the draw runs from 4 to 8, or
  // from 7 to 10 when favoured. With 9 points for the last entry both limits are 9.
  const int low = std::max(lowest, points - highest * (entries - 1));
  const int high = std::min(highest, points - lowest * (entries - 1));
  // No exact split exists: 5 points for 3 entries of at least 2 give low 2 and high 1, and the
  // answer is 2.
  if (low > high) return lowest;
  const int share = points / std::max(entries, 1);
  if (favoured != 0) return dice_.between(std::clamp(share + 1, low, high), high);
  return dice_.between(std::clamp(share - 2, low, high),
                       std::clamp(share + 2, low, high));
}

int Player::choose_number(const Question& question) {
  const std::string_view prompt = last_line(chunk_);
  // The mean of the two draws, rounded up, runs from 3 to 10. The length test keeps the
  // subtraction in substr from wrapping on a short prompt.
  if (phase_ == "Roll Stats:\n" && question.min == 2 && question.max == 10 &&
      prompt.size() > 3 && prompt.substr(prompt.size() - 3) == " = ") {
    // A statistic typed in: most often middling, now and then very good.
    return (dice_.between(2, 10) + dice_.between(4, 10) + 1) / 2;
  }
  // Nine statistics at 2 to 10 take from 18 to 90 points, so a total in this range can be spent
  // exactly and is not refused as too small.
  if (starts_with(prompt, "Please enter character points")) return dice_.between(40, 75);
  if (contains(prompt, "character points, ") && contains(prompt, "stats left->")) {
    const int points = number_at(prompt, 0);
    const int left = number_after(prompt, "character points, ", 1);
    // The statistics are bought in order: with 9 left the index is 0, with 1 left it is 8.
    const int stat = kPrimaries - left;
    return spend(points, left, 2, 10, stat == key_stat(role_));
  }
  // Plans both halves of the swap at once and keeps the second in swap_second_ for the next
  // question. The role's key statistic trades places with the highest one; if nothing is higher,
  // the pair is random and may name the same statistic twice.
  if (starts_with(prompt, "First statistic")) {
    ++swaps_;
    const int key = key_stat(role_);
    int best = 0;
    for (int i = 1; i < kPrimaries; ++i) {
      if (stats_[i] > stats_[best]) best = i;
    }
    if (stats_[key] < stats_[best]) {
      swap_second_ = best;
      return key;
    }
    swap_second_ = dice_.between(0, kPrimaries - 1);
    return dice_.between(0, kPrimaries - 1);
  }
  if (starts_with(prompt, "Second statistic")) {
    return swap_second_ >= 0 ? swap_second_ : dice_.between(0, kPrimaries - 1);
  }
  if (starts_with(prompt, "Role number")) return role_;
  // A list that starts at 0 is the general pickup list; the other skill questions have a higher
  // minimum and go on to the next test.
  if (starts_with(prompt, "Skill number") && question.min == 0) return choose_pickup();
  if (starts_with(prompt, "Skill number") ||
      (question.min == kFirstPilot && question.max == kLastPilot)) {
    std::vector<int> free;
    for (int k = question.min; k <= question.max; ++k) {
      if (!held_.test(static_cast<std::size_t>(k))) free.push_back(k);
    }
    // With every skill in the range already held, the lowest number is given rather than drawing
    // from an empty list.
    if (free.empty()) return question.min;
    return free[static_cast<std::size_t>(dice_.between(0, static_cast<int>(free.size()) - 1))];
  }
  if (contains(prompt, "skill points, ") && contains(prompt, "skills left->")) {
    const int points = number_at(prompt, 0);
    const int left = number_after(prompt, "skill points, ", 1);
    // The favoured entry is the first one bought, while the whole package is still left to pay
    // for.
    return spend(points, left, 1, 10, left == kPackageSkills);
  }
  if (starts_with(prompt, "Enter PSY")) return dice_.between(4, 10);
  if (contains(prompt, "skill points.  How many for ")) {
    // One time in five the full amount on offer is open; otherwise at most 6 points go into one
    // skill.
    if (dice_.chance(1, 5)) return dice_.between(1, question.max);
    return dice_.between(1, std::min(question.max, 6));
  }
  if (starts_with(prompt, "Please choose one of the above")) return dice_.between(0, 2);
  // The note stands above the prompt line, so the whole chunk is searched. A level costs its
  // square: with 20 points most is 4, since 16 fits and 25 does not, the level is drawn from 1 to
  // 3, and the answer is 1, 4 or 9.
  if (contains(chunk_, "Note that level 1 = 1 pt.")) {
    int most = 1;
    while ((most + 1) * (most + 1) <= std::min(question.max, 100)) ++most;
    const int level = dice_.between(1, std::min(most, 3));
    return level * level;
  }
  if (starts_with(prompt, "Quirk number")) {
    return planned_quirk_ >= 0 ? planned_quirk_ : choose_quirk(true);
  }
  if (contains(chunk_, "At least 2 quirks.")) return choose_quirk(false);
  if (starts_with(prompt, "Which stat to increase")) return choose_stat_to_change(+1);
  if (starts_with(prompt, "Which stat to decrease")) return choose_stat_to_change(-1);
  if (starts_with(prompt, "Which skill to increase")) return choose_skill_to_change(+1);
  if (starts_with(prompt, "Which skill to decrease")) return choose_skill_to_change(-1);
  if (contains(prompt, "an age for this")) {
    return dice_.between(brief_.youngest, brief_.oldest);
  }
  // A number question not recognised above gets its lowest value.
  return question.min;
}

// A quirk that brings the tally to at least the dialogue's minimum of
// quirks at a total cost of zero in as few further choices as can be:
// the first choices are free, the rest close the tally.
int Player::choose_quirk(bool vampire) {
  const char* const* table = vampire ? vquirks : wquirks;
  const int entries = vampire ? kVampireQuirks : kWolfQuirks;
  const int minimum = vampire ? 3 : 2;
  const int count = quirk_count_;
  const int total = quirk_total_;
  auto cost = [&](int n) { return quirk_cost(table[n]); };
  auto random_among = [&](const std::vector<int>& entries_found) {
    return entries_found[static_cast<std::size_t>(
        dice_.between(0, static_cast<int>(entries_found.size()) - 1))];
  };
  // In three cases out of four the first two quirks are drawn freely from those that keep the
  // total within 6 of zero, so that the tally stays easy to close.
  if (count < 2) {
    std::vector<int> open;
    for (int n = 0; n < entries; ++n) {
      if (std::abs(total + cost(n)) <= 6) open.push_back(n);
    }
    if (!open.empty() && dice_.chance(3, 4)) return random_among(open);
  }
  // reach[j] holds the totals from which exactly j more quirks come to 0.
  constexpr int kSpan = 40;
  constexpr int kMostSteps = 10;
  bool reach[kMostSteps + 1][2 * kSpan + 1] = {};
  // Totals run from -40 to 40 and are stored 40 higher, so a total of 0 sits at index 40 and -3 at
  // index 37.
  reach[0][kSpan] = true;
  // Builds each row from the one before: a total is j quirks from zero if some quirk leads to a
  // total that is j - 1 away. If an entry costs 3, a total of -3 is one step away. The same entry
  // may be counted more than once, and paths beyond 40 either way are dropped.
  for (int j = 1; j <= kMostSteps; ++j) {
    for (int t = -kSpan; t <= kSpan; ++t) {
      for (int n = 0; n < entries && !reach[j][t + kSpan]; ++n) {
        const int after = t + cost(n);
        if (after >= -kSpan && after <= kSpan && reach[j - 1][after + kSpan]) {
          reach[j][t + kSpan] = true;
        }
      }
    }
  }
  // Tries the shortest finish first, but no shorter than the minimum allows: a vampire with one
  // quirk needs at least two more. It starts at 1 even when the minimum is met, because this
  // question has to be answered with a quirk.
  for (int steps = std::max(1, minimum - count); steps <= kMostSteps; ++steps) {
    if (total < -kSpan || total > kSpan || !reach[steps][total + kSpan]) continue;
    std::vector<int> moves;
    for (int n = 0; n < entries; ++n) {
      const int after = total + cost(n);
      // Keeps the entries after which steps - 1 more quirks can still bring the total to zero, so
      // later calls can follow the same path.
      if (after >= -kSpan && after <= kSpan && reach[steps - 1][after + kSpan]) {
        moves.push_back(n);
      }
    }
    if (!moves.empty()) return random_among(moves);
  }
  // Reached when no path of up to ten quirks leads back to zero; the entry then depends on the
  // sign of the total alone.
  return total > 0 ? 3 : 2;
}

int Player::choose_stat_to_change(int step) {
  // Leaves out a statistic that stands at 10 when raising and at 1 when lowering.
  const int refused = step > 0 ? 10 : 1;
  std::vector<int> open;
  for (int i = 0; i < kQuirkStats; ++i) {
    if (stats_[i] != refused) open.push_back(i);
  }
  if (open.empty()) return 0;
  const int key = key_stat(role_);
  // Half of the raises go to the role's key statistic, provided it is not at 10 already; lowering
  // shows no preference.
  if (step > 0 && stats_[key] != refused && dice_.chance(1, 2)) return key;
  return open[static_cast<std::size_t>(dice_.between(0, static_cast<int>(open.size()) - 1))];
}

int Player::choose_skill_to_change(int step) {
  std::vector<int> open;
  for (std::size_t i = 0; i < listed_skills_.size(); ++i) {
    const auto [level, psychic] = listed_skills_[i];
    // Psychic skills are passed over in both directions. The rest qualify below level 10 for a
    // raise and at a level other than 1 for a cut, and the index kept is the number shown in the
    // list.
    if (!psychic && (step > 0 ? level < 10 : level != 1)) {
      open.push_back(static_cast<int>(i));
    }
  }
  if (open.empty()) return 0;
  return open[static_cast<std::size_t>(dice_.between(0, static_cast<int>(open.size()) - 1))];
}

// True when PSY is at least 5 and some skill in one of the granted categories is not held yet.
// Without this test choose_pickup could ask for a psychic skill with nothing left to buy.
bool Player::may_buy_psychic() const {
  if (psyche_ < 5) return false;
  for (const PsyCategory& category : kPsyCategories) {
    if (categories_.find(category.letter) == std::string::npos) continue;
    for (int k = category.first; k < category.first + category.count; ++k) {
      if (!held_.test(static_cast<std::size_t>(k))) return true;
    }
  }
  return false;
}

int Player::choose_pickup() {
  if (may_buy_psychic() && dice_.chance(2, 5)) return kPsychicEntry;
  std::vector<int> open;
  std::vector<int> favoured;
  const std::string_view group = favoured_group(role_);
  for (int k = 0; k <= kFirstAbility; ++k) {
    // The psychic entry is left out of the ordinary draw, since the line above has already decided
    // about it.
    if (k == kPsychicEntry || held_.test(static_cast<std::size_t>(k))) continue;
    open.push_back(k);
    if (tag_of(short_skills[k]) == group) favoured.push_back(k);
  }
  // Three times in five the pick comes from the group of the role's special ability, if something
  // there is still free; the draw from open can land in that group as well.
  const std::vector<int>& from =
      !favoured.empty() && dice_.chance(3, 5) ? favoured : open;
  if (from.empty()) return 0;
  return from[static_cast<std::size_t>(dice_.between(0, static_cast<int>(from.size()) - 1))];
}
