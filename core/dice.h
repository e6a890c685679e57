// Dice: the only source of randomness in both programs.
//
// Two layers: a raw generator (the C library's unless replaced, so a run
// repeats exactly what that generator gives), and the faces the dice show
// from its values. Tests script the faces themselves through use_faces.
#pragma once

#include <cstddef>

// A raw pseudo-random generator: `seed` starts its sequence and `next`
// gives its next value, of which the dice use the low 15 bits.
struct Generator {
  void (*seed)(unsigned seed);
  int (*next)();
};

// Makes `g` the generator behind seed_dice() and die_roll(); it is
// std::srand/std::rand unless replaced.
void use_generator(Generator g);

// Seeds the generator once per run from the clock's low 16 bits, so a run
// started at the same second (or 65,536 seconds later) repeats itself.
void seed_dice();

// Makes `now` the clock seed_dice() reads, in seconds since 1970, in place
// of the system's (a crowd's member runs at a clock of its own); nullptr
// gives the system's clock back.
void use_clock(long long (*now)());

// The face a die of `size` sides shows for the generator's low 15 bits r:
// r = 0 shows 1 and r = 32767 shows `size`.
int die_face(int size, int r);

// The sum of `num` dice of `size` sides; 0 dice (or fewer) roll nothing.
int die_roll(int num, int size);

// Makes `face` give the face of every die rolled from now on, in place of
// the generator; nullptr hands the dice back to the generator. This lets a
// test say which faces the dice show.
void use_faces(int (*face)(int size));

// One entry of `table`, drawn by one die of the table's size.
template <class Entry, std::size_t N>
const Entry& roll_entry(const Entry (&table)[N]) {
  return table[die_roll(1, static_cast<int>(N)) - 1];
}
