// Dice: the only source of randomness in both programs.
#pragma once

// The pseudo-random generator behind the dice: std::srand and std::rand
// unless a build or a test installs another.
struct Generator {
  void (*seed)(unsigned seed);
  int (*next)();
};

// Installs `g` as the generator for every later seed and roll.
void use_generator(Generator g);

// Seeds the generator once per run from the clock's low 16 bits, so a run
// started at the same second (or 65,536 seconds later) repeats itself.
void seed_dice();

// The face a die of `size` sides shows for the generator's low 15 bits r:
// r = 0 shows 1 and r = 32767 shows `size`.
int die_face(int size, int r);

// The sum of `num` dice of `size` sides; 0 dice (or fewer) roll nothing.
int die_roll(int num, int size);
