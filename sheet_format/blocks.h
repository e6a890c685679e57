// The blocks of the character sheet, written from plain values: a person's
// look, the family background, a year of the history and the natures. The
// programs' writers fill these from their records and synthra-sheet from
// what it read, so each block's lines stand in one order in one place.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lines.h"

namespace sheet {

struct Family {
  std::array<std::string, 4> lines;  // rank, parents, status, childhood
  std::vector<Sibling> siblings;     // none: "You are an only child"

  bool operator==(const Family&) const = default;
};

struct Vampire {
  bool present = false;
  int16_t years = 0;
  int16_t feed = 0;  // days between feedings
  int16_t heal = 0;  // points healed per day
  std::vector<Quirk> quirks;

  bool operator==(const Vampire&) const = default;
};

struct Lycanthrope {
  bool present = false;
  std::vector<Quirk> quirks;

  bool operator==(const Lycanthrope&) const = default;
};

struct WereWolf {
  bool present = false;
  std::vector<Quirk> quirks;
  int16_t years = 0;
  int16_t heal = 0;

  bool operator==(const WereWolf&) const = default;
};

struct Psychic {
  bool present = false;
  std::string psycat;

  bool operator==(const Psychic&) const = default;
};

// The person met in a year of the history.
struct Person {
  std::string sex;
  std::string role;
  Look look;

  bool operator==(const Person&) const = default;
};

// One year of the history: its heading (the first event line), the further
// event lines, and the person met when the year brings one.
struct Year {
  std::string heading;
  std::vector<std::string> lines;
  bool has_person = false;
  Person person;

  bool operator==(const Year&) const = default;
};

// Appends the nine look and motivation lines; `own` labels the first
// "Wear", for the character's own look, else "Clothing".
void put_look(std::string& out, const Look& look, bool own);

// Appends the family background: its heading, its four lines, and the
// siblings or the only-child line.
void put_family(std::string& out, const Family& family);

// Appends the block of the year of `age`: its heading, its further lines,
// the person met, and the empty line that ends it.
void put_year(std::string& out, int age, const Year& year);

// Appends the vampire, lycanthrope, were-wolf and psychic lines: for each
// nature present its lines and quirks, for each absent one its negative
// line alone.
void put_natures(std::string& out, const Vampire& vampire,
                 const Lycanthrope& lycanthrope, const WereWolf& were_wolf,
                 const Psychic& psychic);

}  // namespace sheet
