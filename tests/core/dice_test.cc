/*
 * Checks how dice faces are made from random values, and how the source of those values can be
 * exchanged. The first tests seed the C library's generator and compare whole rolls with faces
 * worked out by hand; die_face is then tested alone at its boundaries. The generator and the
 * scripted faces are settings that outlast a call, so a test that changes one puts it back before
 * it ends.
 */
#include "dice.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "scripted_dice.h"

// glibc's first ten values after srand(1) are 1804289383, 846930886,
// 1681692777, 1714636915, 1957747793, 424238335, 719885386, 1649760492,
// 596516649 and 1189641421; their low 15 bits are 17767, 9158, 6249, 18547,
// 23633, 23807, 5194, 22764, 7977 and 31949.
TEST(DieRoll, FollowsTheGeneratorSequenceThroughTheFaceFormula) {
  std::srand(1);
  const int d10[] = {6, 3, 2, 6, 8, 8, 2, 7, 3, 10};
  for (int face : d10) EXPECT_EQ(die_roll(1, 10), face);
  std::srand(1);
  // The first value gives 17767 * 6 / 32768 = 3, so face 4, and the second gives face 2. The next
  // call goes on with the third value, not from the seed.
  EXPECT_EQ(die_roll(2, 6), 4 + 2);
  EXPECT_EQ(die_roll(3, 6), 2 + 4 + 5);
}

TEST(DieRoll, NoDiceRollNothingAndDrawNoValue) {
  std::srand(1);
  EXPECT_EQ(die_roll(0, 10), 0);
  EXPECT_EQ(die_roll(-3, 10), 0);
  EXPECT_EQ(die_roll(1, 10), 6);  // still the first value of the sequence
}

TEST(DieRoll, StaysWithinItsBounds) {
  std::srand(12345);
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(die_roll(1, 1), 1);
    const int two = die_roll(2, 6);
    EXPECT_GE(two, 2);
    EXPECT_LE(two, 12);
    const int nine = die_roll(9, 10);
    EXPECT_GE(nine, 9);
    EXPECT_LE(nine, 90);
  }
}

// A face is size * r / 32768 without its fraction, plus 1. For ten sides, 3276 gives 32760, just
// short of 32768, so face 1; 3277 gives 32770 and face 2.
TEST(DieFace, BoundariesFollowTheTruncatedQuotient) {
  struct Case {
    int size, r, face;
  } cases[] = {
      {10, 0, 1},     {10, 3276, 1},  {10, 3277, 2},  {10, 29491, 9},
      {10, 29492, 10}, {10, 32767, 10}, {6, 5461, 1},   {6, 5462, 2},
      {6, 32767, 6},  {45, 32767, 45}, {45, 0, 1},     {1, 32767, 1},
      {80, 32767, 80}, {2, 16383, 1},  {2, 16384, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(die_face(c.size, c.r), c.face) << c.size << " " << c.r;
  }
}

namespace {

// A generator that counts up from its seed, to see which layer does what.
unsigned counter = 0;
void count_from(unsigned seed) { counter = seed; }
int count_up() { return static_cast<int>(counter++); }

int always_six(int) { return 6; }

}  // namespace

TEST(UseGenerator, SeedAndValuesComeFromTheGeneratorInUse) {
  use_generator(Generator{count_from, count_up});
  seed_dice();
  // count_from stores its seed in counter, so reading counter here shows what seed_dice passed on.
  const unsigned seed = counter;
  EXPECT_LT(seed, 65536u);  // the clock's low 16 bits
  // Only the low 15 bits count: 32768 + 32767 shows the top face.
  counter = 32768 + 32767;
  EXPECT_EQ(die_roll(1, 10), 10);
  counter = 0;
  EXPECT_EQ(die_roll(3, 6), 1 + 1 + 1);
  EXPECT_EQ(counter, 3u);
  // Later tests in this program rely on srand and rand, so the C library's generator is put back.
  use_generator(Generator{[](unsigned s) { std::srand(s); },
                          [] { return std::rand(); }});
  std::srand(1);
  EXPECT_EQ(die_roll(1, 10), 6);
}

TEST(UseFaces, ScriptedFacesReplaceTheGeneratorUntilHandedBack) {
  std::srand(1);
  use_faces(always_six);
  EXPECT_EQ(die_roll(2, 6), 12);
  EXPECT_EQ(die_roll(0, 6), 0);
  use_faces(nullptr);
  EXPECT_EQ(die_roll(1, 10), 6);  // the generator was not drawn meanwhile
}

TEST(RollEntry, DrawsOneDieOfTheTablesSize) {
  constexpr const char* const table[4] = {"a", "b", "c", "d"};
  struct Case {
    int face;
    const char* entry;
  } cases[] = {{1, "a"}, {4, "d"}};
  for (const Case& c : cases) {
    ScriptedDice dice({{4, c.face}});
    EXPECT_STREQ(roll_entry(table), c.entry);
  }
}
