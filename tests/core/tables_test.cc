// The texts of the person, family and history tables that the programs'
// sheets must print word for word, wherever the rest of a table is rewritten.
#include <gtest/gtest.h>

#include <string>

#include "tables.h"

// Position counts as much as wording: a text moved to another index fails even if the table still
// holds it. Entries not listed here can be reworded without touching this test.
TEST(Tables, TheFixedTextsStandAtTheirEntries) {
  // Entries that share a text each have their own row, as resources[0] to resources[2] do, so
  // changing just one of them is caught. Labels such as "Reason: " are part of the entry and are
  // compared too.
  const struct {
    const char* entry;
    const char* text;
  } cases[] = {
      {clothes[0], "Biker Leathers"},
      {hairstyle[0], "Mohawk"},
      {affectations[0], "Tatoos"},
      {ethnicity[0], "Anglo-American"},
      {per_trait[0], "Shy and secretive"},
      {val_person[0], "A parent"},
      {val_idea[0], "Money"},
      {feel_people[0], "Neutral"},
      {feel_people[1], "Neutral"},
      {val_thing[0], "A weapon"},
      {fam_rank[0], "Family rank: Corporate Executive"},
      {parents_bad[0], "Your parent(s) died in warfare"},
      {fam_tragedy[0], "Family lost everything through betrayal"},
      {child_envir[0], "Childhood: Spent on the street, with no adult supervision"},
      {sib_feel[0], "Sibling dislikes you"},
      {disaster[0], "Financial loss or debt"},
      {disaster[2], "Illness or addiction"},
      {disaster[4], "Accident"},
      {disaster[9], "Mental or physical incapacitation"},
      {lucky[0], "Make powerful connection"},
      {lucky[1], "Financial windfall"},
      {lucky[2], "Big score"},
      {gonna_do[0], "Your reaction: Clear your name"},
      {enemy[0], "They are: Ex friend"},
      {cause[0], "Reason: Caused the other to lose face or status"},
      {whatcha_do[0], "Reaction: Go into a murderous rage and attack"},
      {resources[0], "Resources: Just themselves"},
      {resources[1], "Resources: Just themselves"},
      {resources[2], "Resources: Just themselves"},
      {buddy[0], "Person you work for/with"},
      {tragic_love[0], "Tragedy: Lover died in accident"},
      {problem_love[0], "Problem: Lover's friends/family hate you"},
      {mutual_feel[0], "Mutual feelings: They still love you"},
  };
  // Converting one side to std::string compares characters; two plain pointers would be compared
  // by address. EXPECT_EQ does not stop the loop, so one run reports each row that differs.
  for (const auto& c : cases) EXPECT_EQ(std::string(c.entry), c.text);
}
