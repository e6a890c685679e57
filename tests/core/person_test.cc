#include "person.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "dice.h"
#include "record.h"
#include "tables.h"

namespace {

// The generator's next low 15 bits after srand(seed), `count` of them.
std::vector<int> values_after(unsigned seed, int count) {
  std::srand(seed);
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(std::rand() & 0x7FFF);
  return values;
}

// A seed whose value number `index` shows `face` on a d10.
unsigned seed_with_d10(int index, int face) {
  for (unsigned seed = 1;; ++seed) {
    if (die_face(10, values_after(seed, index + 1)[index]) == face) return seed;
  }
}

}  // namespace

TEST(MakePerson, FillsAllNineFieldsInFieldOrderFromD10Rolls) {
  const std::vector<int> values = values_after(77, 9);
  std::srand(77);
  PERSON P{};
  make_person(&P);
  const int16_t fields[9] = {P.style[0], P.style[1], P.style[2], P.race,
                             P.mot[0],   P.mot[1],   P.mot[2],   P.mot[3],
                             P.mot[4]};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(fields[i], die_face(10, values[i]) - 1);
}

TEST(MakeFamily, ParentsAndStatusRollsTurnBetweenSixAndSeven) {
  for (int face : {6, 7}) {
    // Roll 1 is the rank, roll 2 the parents.
    const unsigned seed = seed_with_d10(1, face);
    const std::vector<int> v = values_after(seed, 4);
    std::srand(seed);
    fateline::CP family{};
    make_family(&family);
    if (face == 6) {
      EXPECT_EQ(family.family[1], parents_bad[die_face(10, v[2]) - 1]);
    } else {
      EXPECT_STREQ(family.family[1], "Both parents are living");
      // No second die for the parents: roll 3 is already the status roll.
      if (die_face(10, v[2]) >= 7) {
        EXPECT_STREQ(family.family[2],
                     "Family status is okay even if parents are missing or dead");
      } else {
        EXPECT_EQ(family.family[2], fam_tragedy[die_face(10, v[3]) - 1]);
      }
    }
  }
}

TEST(MakeFamily, SiblingRollOfSevenFillsAllSlotsAndEightMeansNone) {
  // With parents living and status okay (rolls 2 and 3 of 7 or more), the
  // childhood is roll 4 and the siblings roll 5.
  for (int face : {7, 8}) {
    unsigned seed = 1;
    for (;; ++seed) {
      const std::vector<int> v = values_after(seed, 5);
      if (die_face(10, v[1]) >= 7 && die_face(10, v[2]) >= 7 &&
          die_face(10, v[4]) == face) {
        break;
      }
    }
    std::srand(seed);
    synthra::CP punk{};
    punk.stat[INT] = 9;
    punk.eb = 1234;
    make_family(&punk);
    EXPECT_EQ(punk.sib, face == 7 ? 7 : 0);
    for (int i = 0; i < punk.sib; ++i) {
      EXPECT_TRUE(std::strcmp(punk.SI[i].trait[0], "Male") == 0 ||
                  std::strcmp(punk.SI[i].trait[0], "Female") == 0);
      EXPECT_NE(punk.SI[i].trait[1], nullptr);
      EXPECT_NE(punk.SI[i].trait[2], nullptr);
    }
    EXPECT_EQ(punk.stat[INT], 9);  // nothing outside the family is touched
    EXPECT_EQ(punk.eb, 1234);
  }
}
