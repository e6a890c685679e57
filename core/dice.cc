#include "dice.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>

void seed_dice() {
  std::srand(static_cast<unsigned short>(std::time(nullptr)));
}

int die_face(int size, int r) {
  return static_cast<int32_t>(size * r) / 32768 + 1;
}

int die_roll(int num, int size) {
  int sum = 0;
  for (int i = 0; i < num; ++i) sum += die_face(size, std::rand() & 0x7FFF);
  return sum;
}
