/*
 * Runs choose_from_pages() on two small menus and compares the complete transcript, the number
 * chosen and the place where the menu is left. Expected transcripts are assembled from page(),
 * which rebuilds one listing, the caller's lines under it and the question. The MenuPlace comes
 * from opening_place() and is updated by the call, so handing the same one to a second call
 * carries the page and the name mode over.
 */
#include "paging.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "stdin_fixture.h"

namespace {

// A menu of the entries 2 to 21 of two small tables, so its pages start at
// 2 and at 7.
const char* const kShort[] = {"s0",  "s1",  "s2",  "s3",  "s4",  "s5",
                              "s6",  "s7",  "s8",  "s9",  "s10", "s11",
                              "s12", "s13", "s14", "s15", "s16", "s17",
                              "s18", "s19", "s20", "s21"};
const char* const kLong[] = {"l0",  "l1",  "l2",  "l3",  "l4",  "l5",
                             "l6",  "l7",  "l8",  "l9",  "l10", "l11",
                             "l12", "l13", "l14", "l15", "l16", "l17",
                             "l18", "l19", "l20", "l21"};

// A page holds 15 entries, so the last full page starts at 21 - 14 = 7. Going forward from 2
// therefore lands on 7 and not on 17, and the two pages overlap in entries 7 to 16.
constexpr PagedMenu kSkillMenu{.first = 2,
                               .last = 21,
                               .names = kShort,
                               .long_names = kLong,
                               .entry_line = "[%d] %s\n",
                               .question = "c/f/b/l/s? ",
                               .number_question = "Number: "};
// The null long_names is what makes the menu refuse l and s; the question text leaves them out to
// match.
constexpr PagedMenu kPlainMenu{.first = 2,
                               .last = 21,
                               .names = kShort,
                               .long_names = nullptr,
                               .entry_line = "[%d] %s\n",
                               .question = "c/f/b? ",
                               .number_question = "Number: "};

const std::string kUnder = "-- under the list --\n";

// The page from `start` with the lines under it and the question.
std::string page(const PagedMenu& menu, int start, bool long_names = false,
                 const std::string& under = kUnder) {
  std::string text;
  // Each name carries its own index, so the expected text can be built from the number alone;
  // start + 14 must not pass entry 21.
  for (int i = start; i < start + 15; ++i) {
    text += "[" + std::to_string(i) + "] " + (long_names ? "l" : "s") +
            std::to_string(i) + "\n";
  }
  return text + under + menu.question;
}

}  // namespace

using PagedMenuTest = StdinTest;

// The cases cover both clamps and both ends of the number range. In the first, 21 is accepted
// although the page from 2 shows entries only up to 16. In the second, b stays on 2, f moves to 7,
// another f stays there and b returns to 2; then 1 and 22 are refused and 2 is taken. A clamped
// move still prints its page again, whereas a refused letter prints only the retry line.
TEST_F(PagedMenuTest, PagesAreClampedAndAnyEntryOfTheMenuIsAccepted) {
  const std::string skill_retry = "Number out of range.  Min = 2, Max = 21.  Retry: ";
  struct Case {
    const char* what;
    const PagedMenu& menu;
    std::string input;
    std::string transcript;
    int chosen;
    MenuPlace place;  // where the menu stands afterwards
  } cases[] = {
      {"c at once", kSkillMenu, "c\n21\n",
       page(kSkillMenu, 2) + "Number: ", 21, {2, false}},
      {"b on the first page, f past the last", kSkillMenu,
       "b\nf\nf\nb\nc\n1\n22\n2\n",
       page(kSkillMenu, 2) + page(kSkillMenu, 2) + page(kSkillMenu, 7) +
           page(kSkillMenu, 7) + page(kSkillMenu, 2) + "Number: " +
           skill_retry + skill_retry,
       2, {2, false}},
      {"long names hold while paging", kSkillMenu, "l\nf\ns\nl\nc\n5\n",
       page(kSkillMenu, 2) + page(kSkillMenu, 2, true) +
           page(kSkillMenu, 7, true) + page(kSkillMenu, 7) +
           page(kSkillMenu, 7, true) + "Number: ",
       5, {7, true}},
      {"a menu without long names refuses l and s", kPlainMenu,
       "l\ns\nf\nc\n9\n",
       page(kPlainMenu, 2) + "Invalid input -- not one of fbc  Retry: " +
           "Invalid input -- not one of fbc  Retry: " + page(kPlainMenu, 7) +
           "Number: ",
       9, {7, false}},
  };
  for (const Case& c : cases) {
    feed(c.input);
    capture();
    // Each case needs a fresh place, since the call below changes it and the checks read it
    // afterwards.
    MenuPlace place = opening_place(c.menu);
    // The callback prints the lines between the entries and the question, and runs again for every
    // page shown.
    const int chosen = choose_from_pages(
        c.menu, place, [] { std::fputs(kUnder.c_str(), stdout); });
    EXPECT_EQ(printed(), c.transcript) << c.what;
    EXPECT_EQ(chosen, c.chosen) << c.what;
    EXPECT_EQ(place.start, c.place.start) << c.what;
    EXPECT_EQ(place.long_names, c.place.long_names) << c.what;
  }
}

TEST_F(PagedMenuTest, TheNextChoiceOpensWhereTheLastOneLeft) {
  // Both calls read from this one feed: the first takes f, l, c and 3, which leaves c and 4 for
  // the second.
  feed("f\nl\nc\n3\n" "c\n4\n");
  capture();
  MenuPlace place = opening_place(kSkillMenu);
  const int first = choose_from_pages(kSkillMenu, place,
                                      [] { std::fputs("first\n", stdout); });
  // The same place is passed again, so this call opens on page 7 with long names. Its callback
  // prints a different word, which shows in the transcript which call listed each page.
  const int second = choose_from_pages(kSkillMenu, place,
                                       [] { std::fputs("second\n", stdout); });
  EXPECT_EQ(printed(), page(kSkillMenu, 2, false, "first\n") +
                           page(kSkillMenu, 7, false, "first\n") +
                           page(kSkillMenu, 7, true, "first\n") + "Number: " +
                           page(kSkillMenu, 7, true, "second\n") + "Number: ");
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 4);
}
