#include "psychic.h"

#include <cstdio>
#include <string_view>

#include "dice.h"
#include "prompt.h"
#include "skill_list.h"
#include "skill_tables.h"

namespace {

// How many skills one purchase offers to choose from.
constexpr int kOffered = 3;

// Makes `code` the whole category code, cut to the room the record has.
void set_code(synthra::CP* Punk, const char* code) {
  std::snprintf(Punk->psycat, sizeof Punk->psycat, "%s", code);
}

// The letters of the category code, read no further than its room.
std::string_view code_of(const synthra::CP* Punk) {
  size_t length = 0;
  while (length < sizeof Punk->psycat && Punk->psycat[length] != '\0') {
    ++length;
  }
  return {Punk->psycat, length};
}

bool has_category(const synthra::CP* Punk, char letter) {
  return code_of(Punk).find(letter) != std::string_view::npos;
}

// Appends a category the code does not hold yet, rolling again while the
// roll names one it holds.
void gain_new_category(synthra::CP* Punk) {
  char letter;
  do {
    letter = gained_category(die_roll(1, 10));
  } while (has_category(Punk, letter));
  const size_t used = code_of(Punk).size();
  std::snprintf(Punk->psycat + used, sizeof Punk->psycat - used, "%c%c%c",
                letter, letter, letter);
}

// Sets the category code from the final PSY.
void choose_categories(synthra::CP* Punk) {
  const int psyche = Punk->stat[PSY];
  if (psyche >= 5) {
    const char letter = gained_category(die_roll(1, 10));
    const char group[] = {letter, letter, letter, '\0'};
    set_code(Punk, group);
  } else {
    set_code(Punk, "zzz");
  }
  if (Punk->wolf == kFullWereWolf) set_code(Punk, "ddd");
  if (psyche >= 8) gain_new_category(Punk);
  if (psyche >= 9) gain_new_category(Punk);
  if (psyche >= 10) set_code(Punk, kAllCategories);
}

// True while some skill of the character's categories is not held yet, so
// that an offer can be drawn.
bool can_offer(const synthra::CP* Punk) {
  for (const PsyCategory& category : kPsyCategories) {
    if (!has_category(Punk, category.letter)) continue;
    for (int i = 0; i < category.count; ++i) {
      if (!holds_skill(Punk, category.first + i)) return true;
    }
  }
  return false;
}

// Draws the skills of one offer: a roll that names a category the
// character lacks draws nothing, and a skill already held is thrown back.
void draw_offer(const synthra::CP* Punk, int16_t (&offer)[kOffered]) {
  for (int filled = 0; filled < kOffered;) {
    const char letter = offered_category(die_roll(1, 10));
    if (!has_category(Punk, letter)) continue;
    const PsyCategory& category = category_of(letter);
    const int skill = category.first - 1 + die_roll(1, category.count);
    if (!holds_skill(Punk, skill)) {
      offer[filled++] = static_cast<int16_t>(skill);
    }
  }
}

}  // namespace

char gained_category(int roll) {
  return roll <= 3 ? 'a' : roll == 4 ? 'b' : roll <= 8 ? 'c' : 'd';
}

char offered_category(int roll) {
  return roll <= 4 ? 'a' : roll == 5 ? 'b' : roll <= 9 ? 'c' : 'd';
}

const PsyCategory& category_of(char letter) {
  return kPsyCategories[letter - 'a'];
}

int level_for_points(int points) {
  for (int level = 1; level <= 10; ++level) {
    if (psychic_cost(level) == points) return level;
  }
  return 0;
}

void psyber_punk(synthra::CP* Punk) {
  if (Punk->psy == 0) {
    std::fputs("Is this character going to have Psychic abilities? (y/n)",
               stdout);
    Punk->psy = checkchar("yn") == 'y' ? 1 : 0;
  }
  if (Punk->psy == 0) return;
  const int bonus = Punk->stat[PSY];
  int psyche;
  do {
    std::fputs(
        "NOTE: Vampire/Were-Wolf PSY bonuses have been calcuated, if "
        "applicable.\n",
        stdout);
    std::fputs("Enter or Roll PSY stat?  (e/r) ", stdout);
    if (checkchar("er") == 'r') {
      psyche = die_roll(2, 5);
    } else {
      std::fputs("Enter PSY (2 - 10) :", stdout);
      psyche = checknum(2, 10);
    }
    std::printf("PSY = %d.  Is this acceptable?  (y/n) ", psyche);
  } while (checkchar("yn") == 'n');
  Punk->stat[PSY] = static_cast<int16_t>(psyche + bonus);
  choose_categories(Punk);
  std::printf("\n%d\n%s\n", Punk->stat[PSY], Punk->psycat);
}

void psy_skill(synthra::CP* Punk) {
  std::fputs("PSY Skills:\n", stdout);
  std::fputs("Do you want short or long skill names? (s/l) ", stdout);
  const char* const* names =
      checkchar("ls") == 'l' ? long_skills : short_skills;
  std::fputs("\n", stdout);
  if (Punk->psy != 1 || Punk->stat[PSY] <= 4) {
    std::fputs("You have no psychic abilities, or your PSY stat is low.\n\n",
               stdout);
    return;
  }
  if (refuse_when_full(Punk)) return;
  if (!can_offer(Punk)) {
    std::fputs("You already hold every psychic skill of your categories.\n",
               stdout);
    return;
  }
  int16_t offer[kOffered];
  draw_offer(Punk, offer);
  for (int i = 0; i < kOffered; ++i) std::printf("%d %s\n", i, names[offer[i]]);
  std::fputs("Please choose one of the above (0,1,2) :", stdout);
  SKILL& skill = Punk->SK[Punk->skills];
  skill = SKILL{offer[checknum(0, kOffered - 1)], 0, 1};
  for (;;) {
    std::printf("Available skills points = %d\n", Punk->puskills);
    std::printf("Enter the number of points to spend on %s.\n",
                short_skills[skill.name]);
    std::fputs("Note that level 1 = 1 pt., 2 = 4 pts., 3 = 9 pts., etc.\n",
               stdout);
    const int points = checknum(1, Punk->puskills);
    const int level = level_for_points(points);
    if (level > 0) {
      skill.level = static_cast<int16_t>(level);
      Punk->puskills = static_cast<int16_t>(Punk->puskills - points);
      ++Punk->skills;
      return;
    }
  }
}
