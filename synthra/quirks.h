// What the vampire and were-wolf quirk dialogues share: the four entries
// that change the record and their limits, recording a chosen quirk, and
// the end of every choice (the chosen list, a full list, the stop question).
#pragma once

#include "record.h"

// The running count and cost of the quirks chosen in one dialogue.
struct QuirkTally {
  int count = 0;
  int total = 0;
};

// How a dialogue lists the skills a quirk may change: the vampire's with
// the level in a 3-column field, the were-wolf's without any widths.
enum class SkillLines { kColumns, kPlain };

// Carries out entry `n` of a quirk table. Entries 0 to 3 raise or lower a
// statistic or a skill the user names and are true only when the change was
// made (a statistic of exactly 10 is not raised, one of exactly 1 not
// lowered; a skill level of 10 or more is not raised, one of exactly 1 not
// lowered; a psychic skill never changes). Every other entry is true.
bool apply_quirk(synthra::CP* Punk, int n, SkillLines style);

// Records quirk `text` as the next of QU and adds the cost its text ends
// with to the tally.
void record_quirk(synthra::CP* Punk, QuirkTally& tally, const char* text);

// Ends one choice: prints the quirks chosen so far, then either tells the
// user that no further quirk fits when `room` quirks are chosen, or offers
// to stop once at least `minimum` quirks balance to zero. True when the
// dialogue is over.
bool choice_ends_dialogue(const synthra::CP* Punk, const QuirkTally& tally,
                          int minimum, int room);
