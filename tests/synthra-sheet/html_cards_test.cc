// The cards of synthra-sheet --html --cards: what a card holds, read from
// its text with the markup taken away.
#include "html_cards.h"
#include "html_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using sheet::Character;

// The card's text as a reader sees it: the tags gone, a space where a
// block ends or begins, one space between words, the character references
// left as they are.
std::string text_of(const std::string& html) {
  // Only these tags leave a space behind. Any other tag vanishes without one, so a new block
  // element on the card has to be added here or the words on its two sides run together.
  static constexpr std::string_view blocks[] = {"p",  "li",     "ul",     "ol",
                                                "div", "header", "article"};
  std::string text;
  // Each branch moves the position itself. A raw '<' is taken as the start of a tag, which relies
  // on the card writing that character in a text as a reference.
  for (std::size_t at = 0; at < html.size();) {
    if (html[at] != '<') {
      text += html[at] == '\n' ? ' ' : html[at];
      ++at;
      continue;
    }
    const std::size_t end = html.find('>', at);
    std::string_view tag = std::string_view(html).substr(at + 1, end - at - 1);
    // Opening and closing tags come down to the bare name: "/li" becomes "li", and a tag with
    // attributes is cut at its first space.
    if (!tag.empty() && tag.front() == '/') tag.remove_prefix(1);
    tag = tag.substr(0, tag.find(' '));
    for (std::string_view block : blocks)
      if (tag == block) text += ' ';
    at = end + 1;
  }
  std::string squeezed;
  // A space is kept only after a character that is not a space, so leading spaces go and runs
  // shrink to one. One space may remain at the end.
  for (char c : text)
    if (c != ' ' || (!squeezed.empty() && squeezed.back() != ' ')) squeezed += c;
  return squeezed;
}

std::string card(const Character& c) {
  std::string out;
  sheet::write_card(c, 1, {}, out);
  return out;
}

// The smallest fateline character the tests share: four family lines, no siblings, no history,
// statistics left at their defaults. Each test changes its own copy.
Character fateline() {
  Character c;
  c.program = sheet::Program::fateline;
  c.family.lines = {"Family rank: Crime boss", "Both parents are living",
                    "Family is in debt", "Childhood: Spent on the street"};
  return c;
}

// A statistic at 0 counts as unchanged and is left out; the others appear with their sign, and
// "none" stands in when all are 0. Since Eurobucks is part of the same searched text, nothing may
// come between the last adjustment and the money.
TEST(Cards, AFatelineCardNamesOnlyTheStatisticsItsHistoryChanged) {
  struct Case {
    int ref, cool, save;
    const char* shown;
  } const cases[] = {
      {0, 0, 0, "History adjustments none \u00b7 Eurobucks -300"},
      {-1, 0, 0, "History adjustments REF -1 \u00b7 Eurobucks -300"},
      {-1, -2, 0, "History adjustments REF -1, CL -2 \u00b7 Eurobucks -300"},
      {0, 0, 3, "History adjustments SAVE +3 \u00b7 Eurobucks -300"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.shown);
    Character c = fateline();
    c.stat[REF] = static_cast<int16_t>(k.ref);
    c.stat[CL] = static_cast<int16_t>(k.cool);
    c.stat[SAVE] = static_cast<int16_t>(k.save);
    c.money = -300;
    const std::string text = text_of(card(c));
    EXPECT_NE(text.find(k.shown), std::string::npos) << text;
    // No case sets INT, so its abbreviation must not appear anywhere on the card.
    EXPECT_EQ(text.find("INT"), std::string::npos) << text;
  }
}

// A year shows its age, its heading and its lines in few words, a label's
// value without the label; the person met stays on the full sheet.
TEST(Cards, EachYearStandsOnALineWithItsDetailInFewWords) {
  Character c = fateline();
  sheet::Year luck;
  luck.heading = "You get lucky";
  luck.lines = {"Make a friend on the force"};
  sheet::Year enemy;
  enemy.heading = "Made an enemy";
  enemy.lines = {"They are: A former neighbor", "Reason: Theft",
                 "Your reaction: Clear your name"};
  enemy.has_person = true;
  enemy.person.role = "Bodyguard                (Security)";
  sheet::Year quiet;
  quiet.heading = "Nothing happened this year";
  c.history = {luck, enemy, quiet};
  const std::string html = card(c);
  const std::string text = text_of(html);
  EXPECT_NE(text.find("16 You get lucky: Make a friend on the force 17 Made an enemy: "
                      "A former neighbor, Theft, Clear your name 18 Nothing happened "
                      "this year"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("fateline life history, age 19"), std::string::npos) << text;
  EXPECT_EQ(text.find("Bodyguard"), std::string::npos) << text;
  std::size_t years = 0;
  for (std::size_t at = html.find("<li>"); at != std::string::npos; at = html.find("<li>", at + 1))
    ++years;
  EXPECT_EQ(years, 3u) << "a line each";
}

// The four family lines keep their order, joined by middle dots, and the siblings come last. An
// empty sibling list gives "You are an only child"; otherwise semicolons part the siblings and
// commas the three facts of each.
TEST(Cards, TheFamilyStandsInOneLine) {
  Character c = fateline();
  const std::string only = card(c);
  EXPECT_NE(text_of(only).find("Family Family rank: Crime boss \u00b7 Both parents are "
                               "living \u00b7 Family is in debt \u00b7 Childhood: Spent on "
                               "the street \u00b7 You are an only child"),
            std::string::npos)
      << only;
  c.family.siblings = {{"Male", "Older", "Sibling hates you"},
                       {"Female", "Twin", "Sibling likes you"}};
  const std::string two = card(c);
  EXPECT_NE(text_of(two).find("Siblings: Male, Older, Sibling hates you; Female, "
                              "Twin, Sibling likes you"),
            std::string::npos)
      << two;
  EXPECT_EQ(two.find("only child"), std::string::npos);
}

// A Character whose program is not set gets the synthra card, and with no nature present the line
// says "none".
TEST(Cards, ASynthraCardSaysItsNaturesInOneLine) {
  Character c;
  c.role = "Solo";
  EXPECT_NE(text_of(card(c)).find("Natures none"), std::string::npos);
  // The letter is given three times but must be shown once, followed by the names of its category.
  c.psychic = {true, "aaa"};
  c.lycanthrope.present = true;
  // A quirk with a cost shows it after the text, here "Fear of Fire -4".
  c.lycanthrope.quirks = {{"Fear of Fire", true, -4}};
  const std::string text = text_of(card(c));
  EXPECT_NE(text.find("Natures Lycanthrope; Fear of Fire -4 \u00b7 Psychic categories: "
                      "a (Animals, Charm, Cure, Hypnological, Illusion, Mania, Mental, "
                      "Mental Assault, Mnemonic, Psychic Assault, Sensory, Telepathy)"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("vampire"), std::string::npos) << text;
}

// The table's padding between a role's name and its tag is for the text
// sheet alone: a card's role line and a sheet's role line and running
// header show the role as one line.
TEST(Cards, TheRoleStandsInOneLineOnTheCardAndTheSheet) {
  Character c;
  c.role = "Rogue Hunter            (Net)";
  std::string sheet;
  sheet::write_html_sheet(c, 1, "Vex", sheet);
  for (const std::string& html : {card(c), sheet}) {
    EXPECT_EQ(html.find("Hunter  "), std::string::npos) << html;
    EXPECT_NE(html.find("Rogue Hunter (Net)"), std::string::npos) << html;
  }
  EXPECT_NE(text_of(card(c)).find("Role Rogue Hunter (Net) \u00b7"), std::string::npos);
  std::size_t shown = 0;
  for (std::size_t at = sheet.find("Rogue Hunter (Net)"); at != std::string::npos;
       at = sheet.find("Rogue Hunter (Net)", at + 1))
    ++shown;
  EXPECT_EQ(shown, 2u) << "the front's role line and the later pages' header";
}

// Every text a sheet holds reaches the page as text, never as markup.
TEST(Cards, EveryTextIsEscaped) {
  // Holds all five characters that need a reference in HTML, and goes into the role, a skill, the
  // family, a sibling, a quirk, the psychic categories and a year's heading.
  const std::string bad = "<i>&\"'";
  Character c;
  c.role = bad;
  c.skills = {{"REF", bad, "", 3}};
  c.family.lines = {bad, bad, bad, bad};
  c.family.siblings = {{bad, bad, bad}};
  c.vampire = {true, 1, 2, 3, {{bad, false, 0}}};
  c.psychic = {true, bad};
  sheet::Year year;
  year.heading = bad;
  c.history = {year};
  const std::string html = card(c);
  EXPECT_EQ(html.find("<i>"), std::string::npos) << html;
  EXPECT_EQ(html.find("&\""), std::string::npos) << html;
  // The two searches above would also pass if the card dropped the texts, so the escaped form has
  // to be found too.
  EXPECT_NE(html.find("&lt;i&gt;&amp;&quot;&#39;"), std::string::npos) << html;
}

}  // namespace
