/*
 * Turns raw generator values, or a script's faces, into dice sums; the replaceable sources are
 * file-wide state, so a change affects every later roll.
 */
#include "dice.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {

void c_seed(unsigned seed) { std::srand(seed); }
int c_next() { return std::rand(); }

Generator generator{c_seed, c_next};
long long (*clock_now)() = nullptr;
int (*scripted_face)(int size) = nullptr;

int next_face(int size) {
  if (scripted_face != nullptr) return scripted_face(size);
  return die_face(size, generator.next() & 0x7FFF);
}

}  // namespace

void use_generator(Generator g) { generator = g; }

void use_clock(long long (*now)()) { clock_now = now; }

void seed_dice() {
  const long long now =
      clock_now != nullptr ? clock_now() : static_cast<long long>(std::time(nullptr));
  generator.seed(static_cast<unsigned short>(now));
}

int die_face(int size, int r) {
  // Division truncates, so for size 10, r = 32767 gives 327670 / 32768 = 9, plus 1 = 10; r = 3276
  // still gives 1.
  return static_cast<int32_t>(size * r) / 32768 + 1;
}

int die_roll(int num, int size) {
  int sum = 0;
  for (int i = 0; i < num; ++i) sum += next_face(size);
  return sum;
}

void use_faces(int (*face)(int size)) { scripted_face = face; }
