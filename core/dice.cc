#include "dice.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {

void std_seed(unsigned seed) { std::srand(seed); }
int std_next() { return std::rand(); }

Generator generator = {std_seed, std_next};

}  // namespace

void use_generator(Generator g) { generator = g; }

void seed_dice() {
  generator.seed(static_cast<unsigned short>(std::time(nullptr)));
}

int die_face(int size, int r) {
  return static_cast<int32_t>(size * r) / 32768 + 1;
}

int die_roll(int num, int size) {
  int sum = 0;
  for (int i = 0; i < num; ++i) sum += die_face(size, generator.next() & 0x7FFF);
  return sum;
}
