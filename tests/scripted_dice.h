// Scripts the dice of a test: each die rolled shows the face the test
// gives for it, and must be of the size the test expects.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "dice.h"

// One scripted die: its number of sides and the face it shows.
struct Roll {
  int size;
  int face;
};

// While it lives, every die rolled is the next of `rolls`: a die of another
// size, or one more than scripted, fails the test (and shows 1); dice
// scripted but never rolled fail it when the object goes.
class ScriptedDice {
 public:
  explicit ScriptedDice(std::vector<Roll> rolls) : rolls_(std::move(rolls)) {
    current() = this;
    use_faces(&ScriptedDice::face);
  }
  ~ScriptedDice() {
    use_faces(nullptr);
    current() = nullptr;
    EXPECT_EQ(next_, rolls_.size()) << "dice scripted but never rolled";
  }
  ScriptedDice(const ScriptedDice&) = delete;
  ScriptedDice& operator=(const ScriptedDice&) = delete;

  // How many of the scripted dice have been rolled.
  std::size_t rolled() const { return next_; }

 private:
  static ScriptedDice*& current() {
    static ScriptedDice* dice = nullptr;
    return dice;
  }
  static int face(int size) {
    ScriptedDice& dice = *current();
    if (dice.next_ >= dice.rolls_.size()) {
      ADD_FAILURE() << "a d" << size << " rolled after the scripted dice";
      return 1;
    }
    const Roll roll = dice.rolls_[dice.next_++];
    if (roll.size != size) {
      ADD_FAILURE() << "die " << dice.next_ << " is a d" << size
                    << ", not the scripted d" << roll.size;
      return 1;
    }
    return roll.face;
  }

  std::vector<Roll> rolls_;
  std::size_t next_ = 0;
};

// No dice at all may be rolled while it lives.
class NoDice : public ScriptedDice {
 public:
  NoDice() : ScriptedDice({}) {}
};
