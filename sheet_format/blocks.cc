/*
 * Writes the larger blocks of a sheet by appending line after line to the caller's string. The
 * functions here settle which lines appear and in what order, while the forms and the put
 * functions hold the wording and columns. Flags and empty lists choose between alternatives, so
 * values behind an unset flag are left out.
 */
#include "blocks.h"

namespace sheet {

namespace {

void put_quirks(std::string& out, const std::vector<Quirk>& quirks) {
  for (const Quirk& quirk : quirks) put_quirk(out, quirk);
}

}  // namespace

void put_look(std::string& out, const Look& look, bool own) {
  for (int i = 0; i < kLookLines; ++i)
    put(out, look_form(i, own), look[static_cast<std::size_t>(i)]);
}

void put_family(std::string& out, const Family& family) {
  put(out, kFamilyHeading);
  for (const std::string& line : family.lines) put(out, kFamilyLine, line);
  if (family.siblings.empty()) put(out, kOnlyChild);
  // Siblings are numbered by their index from 0, the number match_sibling must be given to read
  // the line back.
  for (std::size_t i = 0; i < family.siblings.size(); ++i)
    put_sibling(out, static_cast<int>(i), family.siblings[i]);
}

void put_year(std::string& out, int age, const Year& year) {
  put_year_heading(out, age, year.heading);
  for (const std::string& line : year.lines) put(out, kEvent, line);
  if (year.has_person) {
    put(out, kSex, year.person.sex);
    put(out, kTheirRole, year.person.role);
    put_look(out, year.person.look, false);
  }
  put(out, kBlank);
}

void put_natures(std::string& out, const Vampire& vampire,
                 const Lycanthrope& lycanthrope, const WereWolf& were_wolf,
                 const Psychic& psychic) {
  if (vampire.present) {
    put(out, kVampire);
    put(out, kVampireYears, vampire.years);
    put(out, kFeed, vampire.feed);
    put(out, kHeal, vampire.heal);
    put_quirks(out, vampire.quirks);
  } else {
    put(out, kNotVampire);
  }
  if (lycanthrope.present) {
    put(out, kLycanthrope);
    put_quirks(out, lycanthrope.quirks);
  } else {
    put(out, kNotLycanthrope);
  }
  if (were_wolf.present) {
    put(out, kWereWolf);
    // The quirks come before the years here, while a vampire's follow its numbers; a reader has to
    // expect both orders.
    put_quirks(out, were_wolf.quirks);
    put(out, kWereWolfYears, were_wolf.years);
    put(out, kKill);
    put(out, kHeal, were_wolf.heal);
  } else {
    put(out, kNotWereWolf);
  }
  if (psychic.present) {
    put(out, kPsychic);
    put(out, kPsyCat, psychic.psycat);
  } else {
    put(out, kNotPsychic);
  }
}

}  // namespace sheet
