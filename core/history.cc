/*
 * Rolls a life history year by year, and recognises the text of such years when it is read back.
 * make_year draws a kind and hands over to one maker, which appends lines to the year and applies
 * losses and gains directly to the caller's money and statistics. All makers draw from the same
 * dice, so adding, dropping or reordering a roll changes everything a given seed produces
 * afterwards. The reading side, year_shape and is_event_text, works from the same headings and
 * tables and must be kept in step with the makers.
 */
#include "history.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "dice.h"
#include "person.h"
#include "table_lookup.h"
#include "table_checks.h"
#include "tables.h"

namespace {

// True when the upper ends of the bands rise to 10 and there is one band
// for each entry of the table: a d10 then always picks an entry.
template <std::size_t N>
constexpr bool bands_cover_d10(const int (&upper)[N],
                               const char* const (&)[N]) {
  // Strictly rising ends from 1 up leave no band empty, so every entry can be drawn.
  for (std::size_t i = 0; i < N; ++i)
    if (upper[i] < 1 || (i > 0 && upper[i] <= upper[i - 1])) return false;
  return upper[N - 1] == 10;
}

// Detail lines of the disasters and strokes of luck, by sub-roll band: a
// d10 roll picks the first entry whose band's upper end it does not exceed.
constexpr const char* const blackmail[3] = {
    "You are being blackmailed",
    "A secret of yours was exposed",
    "A close friend sold you out"};
// Rolls 1 to 3 pick the first line, 4 to 7 the second and 8 to 10 the third.
constexpr int blackmail_bands[] = {3, 7, 10};
static_assert(bands_cover_d10(blackmail_bands, blackmail));
constexpr const char* const accident[4] = {
    "Horribly disfigured from accident",
    "Hospitalized for 1d10 months",
    "Lost months of memory, and rumors fill the gap",
    "Blamed for it, though it wasn't your fault"};
constexpr int accident_bands[] = {4, 6, 8, 10};
static_assert(bands_cover_d10(accident_bands, accident));
constexpr const char* const killed[3] = {
    "They died accidentally",
    "They were murdered by persons unknown",
    "They were murdered and you know who did it"};
constexpr int killed_bands[] = {5, 8, 10};
static_assert(bands_cover_d10(killed_bands, killed));
constexpr const char* const accusation[5] = {
    "The accusation is theft",
    "The accusation is fraud",
    "The accusation is murder",
    "The accusation is treason",
    "The accusation is corporate espionage"};
constexpr int accusation_bands[] = {3, 5, 8, 9, 10};
static_assert(bands_cover_d10(accusation_bands, accusation));
constexpr const char* const hunted[4] = {
    "Only a couple of local cops want you",
    "The whole city police force wants you",
    "The state police want you",
    "The federal police want you"};
constexpr int hunted_bands[] = {3, 6, 8, 10};
static_assert(bands_cover_d10(hunted_bands, hunted));
constexpr const char* const corporation[4] = {
    "A small, local firm",
    "A large firm with offices citywide",
    "A powerful national corporation",
    "A multi-national conglomerate with its own army"};
constexpr int corporation_bands[] = {3, 6, 8, 10};
static_assert(bands_cover_d10(corporation_bands, corporation));
constexpr const char* const incapacity[3] = {
    "A nervous disorder",
    "A mental problem",
    "Major psychosis.  Voices, violent, irrational, etc."};
constexpr int incapacity_bands[] = {3, 7, 10};
static_assert(bands_cover_d10(incapacity_bands, incapacity));
constexpr const char* const connection[3] = {
    "It's in the Police force",
    "It's in the Mayor's office",
    "It's in the boardroom of a megacorp"};
constexpr int connection_bands[] = {4, 7, 10};
static_assert(bands_cover_d10(connection_bands, connection));
// The notes of luck rows 4 to 10.
constexpr int kFirstNotedLuck = 4;
// Indexed by row - 4, so row 4 reads entry 0 and row 10 reads entry 6; the size is 10 - 4 + 1 = 7.
constexpr const char* const luck_note[10 - kFirstNotedLuck + 1] = {
    "Start martial art at +2, or add +1 to existing martial art",
    "Start an INT skill at +2, or add +1 to an existing INT skill",
    "Call on the exec once for a job, a loan or a way in",
    "Call on the nomads once for a ride, shelter or backup",
    "Your cop friend can bend a rule or pull a file once",
    "Call on the gang once for muscle or street talk",
    "Use the secret once as leverage over someone"};

static_assert(all_begin_with(accusation, "The accusation is "));
static_assert(all_begin_with(connection, "It's in the "));

// The band a d10 sub-roll falls in, an index into the table of the bands.
template <std::size_t N>
int band(int roll, const int (&upper)[N]) {
  // The loop has no bound of its own: it stops because a roll is at most 10 and the last end is
  // 10. With ends 4, 6, 8, 10 a roll of 7 passes 4 and 6 and gives index 2.
  int i = 0;
  while (roll > upper[i]) ++i;
  return i;
}

// The entry of `table` that a d10 sub-roll picks through its bands.
template <std::size_t N>
const char* banded_entry(const char* const (&table)[N],
                         const int (&upper)[N]) {
  return table[band(die_roll(1, 10), upper)];
}

// The first line of each kind of year.
constexpr const char* kDisaster = "Disaster Strikes";
constexpr const char* kLuck = "You get lucky";
constexpr const char* kEnemy = "Made an enemy";
constexpr const char* kFriend = "Made a friend";
constexpr const char* kHappyLove = "Happy love affair";
constexpr const char* kTragicLove = "Tragic love affair";
constexpr const char* kProblemLove = "Love affair with problems";
constexpr const char* kFastAffairs = "Fast affairs and hot dates";
constexpr const char* kNothing = "Nothing happened this year";
// The fixed detail lines of disaster rows 1 to 3.
constexpr const char* kBadDeal = "You lost some eb in a bad deal";
constexpr const char* kImprisoned = "Imprisoned for 6 months";
constexpr const char* kLostReflexes = "You lost 1 point of Reflexes";

// What follows each heading: the number of event lines and whether a
// person is met. A stroke of luck of rows 2 and 3 holds one line less.
struct Shape {
  const char* heading;
  int lines;
  bool person;
};
// Line counts include the heading and must equal what the makers append: a disaster has heading,
// row, detail and reaction, hence 4. Luck is entered with its longer form, 3.
constexpr Shape kShapes[] = {
    {kDisaster, 4, false},   {kLuck, 3, false},       {kEnemy, 5, true},
    {kFriend, 2, true},      {kHappyLove, 1, false},  {kTragicLove, 3, true},
    {kProblemLove, 3, true}, {kFastAffairs, 1, false}, {kNothing, 1, false},
};

// Stores the pointer, not a copy, so the text must outlive the year; the tables and constants here
// do. Nothing checks the room: the longest year, an enemy, fills all five slots.
void add_line(YEAR* Y, const char* text) { Y->event[Y->num++] = text; }

// Every case adds exactly one detail line, which keeps the total at four whatever the row. The
// detail's die, where there is one, falls between the row's and the closing line's.
void make_disaster(YEAR* Y, int32_t* eb, int16_t* stat) {
  add_line(Y, kDisaster);
  const int row = die_roll(1, 10);
  add_line(Y, disaster[row - 1]);
  switch (row) {
    // Costs 100 to 1000, with no floor, so the money may drop below zero.
    case 1:
      *eb -= die_roll(1, 10) * 100;
      add_line(Y, kBadDeal);
      break;
    case 2:
      add_line(Y, kImprisoned);
      break;
    case 3:
      stat[REF] -= 1;
      add_line(Y, kLostReflexes);
      break;
    case 4:
      add_line(Y, banded_entry(blackmail, blackmail_bands));
      break;
    case 5: {
      // The band index is kept rather than the text because it also decides the effect: a roll of
      // 1 to 4 gives kind 0, the disfigurement, which costs 5 ATT.
      const int kind = band(die_roll(1, 10), accident_bands);
      if (kind == 0) stat[ATT] -= 5;
      add_line(Y, accident[kind]);
      break;
    }
    case 6:
      add_line(Y, banded_entry(killed, killed_bands));
      break;
    case 7:
      add_line(Y, banded_entry(accusation, accusation_bands));
      break;
    case 8:
      add_line(Y, banded_entry(hunted, hunted_bands));
      break;
    case 9:
      add_line(Y, banded_entry(corporation, corporation_bands));
      break;
    default: {
      const int kind = band(die_roll(1, 10), incapacity_bands);
      // A roll of 1 to 3 (kind 0) costs a point of REF, 4 to 7 (kind 1) a point of CL, and 8 to 10
      // (kind 2) one of each.
      if (kind != 1) stat[REF] -= 1;
      if (kind != 0) stat[CL] -= 1;
      add_line(Y, incapacity[kind]);
      break;
    }
  }
  add_line(Y, roll_entry(gonna_do));
}

void make_luck(YEAR* Y, int32_t* eb) {
  add_line(Y, kLuck);
  const int row = die_roll(1, 10);
  add_line(Y, lucky[row - 1]);
  // Row 1 rolls once more for its connection. Rows 2 and 3 pay 100 to 1000 but add no line,
  // leaving the year with two. Rows 4 to 10 take their fixed note without another die.
  if (row == 1) {
    add_line(Y, banded_entry(connection, connection_bands));
  } else if (row == 2 || row == 3) {
    *eb += die_roll(1, 10) * 100;
  } else {
    add_line(Y, luck_note[row - kFirstNotedLuck]);
  }
}

void make_enemy(YEAR* Y) {
  // Only marks that somebody is met; make_year rolls the person once all the lines are done.
  Y->pflag = 1;
  add_line(Y, kEnemy);
  add_line(Y, roll_entry(enemy));
  add_line(Y, roll_entry(cause));
  add_line(Y, roll_entry(whatcha_do));
  add_line(Y, roll_entry(resources));
}

void make_friend(YEAR* Y) {
  Y->pflag = 1;
  add_line(Y, kFriend);
  add_line(Y, roll_entry(buddy));
}

void make_love(YEAR* Y) {
  const int love = die_roll(1, 10);
  // 1 to 4 is happy, 5 tragic, 6 and 7 troubled, 8 to 10 fast affairs. Only the tragic and
  // troubled kinds bring a person, and both close with a line on mutual feelings.
  if (love <= 4) {
    add_line(Y, kHappyLove);
  } else if (love <= 7) {
    Y->pflag = 1;
    if (love == 5) {
      add_line(Y, kTragicLove);
      add_line(Y, roll_entry(tragic_love));
    } else {
      add_line(Y, kProblemLove);
      add_line(Y, roll_entry(problem_love));
    }
    add_line(Y, roll_entry(mutual_feel));
  } else {
    add_line(Y, kFastAffairs);
  }
}

// Rolls one year: its kind, its lines and effects, then the person met.
void make_year(YEAR* Y, int32_t* eb, int16_t* stat) {
  // add_line appends at num, so it must be zero before any maker runs; clearing pflag as well
  // keeps an earlier value from bringing in a person.
  Y->num = 0;
  Y->pflag = 0;
  // 1 to 3 is fortune, split evenly by an odd or even second die; 4 to 6 is an enemy or a friend,
  // split evenly at 6; 7 and 8 are love; 9 and 10 are uneventful.
  const int kind = die_roll(1, 10);
  if (kind <= 3) {
    if (die_roll(1, 10) % 2 == 1) {
      make_disaster(Y, eb, stat);
    } else {
      make_luck(Y, eb);
    }
  } else if (kind <= 6) {
    if (die_roll(1, 10) >= 6) {
      make_enemy(Y);
    } else {
      make_friend(Y);
    }
  } else if (kind <= 8) {
    make_love(Y);
  } else {
    add_line(Y, kNothing);
  }
  // When pflag stays 0, P is left untouched and holds nothing meaningful.
  if (Y->pflag) make_person(&Y->P);
}

}  // namespace

YearShape year_shape(std::string_view heading, std::string_view second) {
  for (const Shape& shape : kShapes) {
    if (heading != shape.heading) continue;
    // lucky[1] and lucky[2] are rows 2 and 3, the money rows, whose years are 3 - 1 = 2 lines
    // long. For other headings the second line is ignored.
    const bool windfall = heading == kLuck && (second == lucky[1] || second == lucky[2]);
    return {shape.lines - (windfall ? 1 : 0), shape.person};
  }
  return {};
}

// Knows three sources of text: headings, the fixed disaster lines and the tables. A line a maker
// gains from anywhere else must be listed here too, or it will not be recognised.
bool is_event_text(std::string_view text) {
  for (const Shape& shape : kShapes)
    if (text == shape.heading) return true;
  for (const char* fixed : {kBadDeal, kImprisoned, kLostReflexes})
    if (text == fixed) return true;
  // Spans let tables of different lengths sit in one array and be searched by one loop.
  const std::span<const char* const> tables[] = {
      disaster,   lucky,      gonna_do,    enemy,        cause,
      whatcha_do, resources,  buddy,       tragic_love,  problem_love,
      mutual_feel, blackmail, accident,    killed,       accusation,
      hunted,     corporation, incapacity, connection,   luck_note};
  for (std::span<const char* const> table : tables)
    if (in_table(table, text)) return true;
  return false;
}

void make_years(int age, YEAR* YE, int32_t* eb, int16_t* stat) {
  // Slot k is the year at age 16 + k. Age 16 rolls nothing, 20 fills slots 0 to 3, and 28 fills
  // 12, which is all of kYears; a greater age would write past the history.
  for (int k = 0; k < age - kFirstAge; ++k) make_year(&YE[k], eb, stat);
}
