// The street handles a crowd's members are named with. A handle is one word
// of `handle_first`, a space and one word of `handle_second`, such as
// "Chrome Jackal"; its file name is the same with a hyphen for the space.
//
// Every word is 2 to 12 ASCII letters, a capital and then lower case, so a
// handle's file name is safe on any system. No word is in a list twice or in
// both, so every pair of words is a different handle.
#pragma once

#include <string>

inline constexpr int kHandleFirsts = 50;   // entries of `handle_first`
inline constexpr int kHandleSeconds = 50;  // entries of `handle_second`
inline constexpr int kHandleMaxLength = 25;  // longest a handle may be

// Handles there are: every first word with every second word.
inline constexpr int kHandlePairs = kHandleFirsts * kHandleSeconds;

// First words of the handles.
extern const char* const handle_first[kHandleFirsts];

// Second words of the handles.
extern const char* const handle_second[kHandleSeconds];

// The handle of pair number `pair` (0 to kHandlePairs - 1), "First Second",
// first words in order, each with every second word in turn; empty for a
// number outside that range, so a bad number never reads past the tables.
std::string handle_of_pair(int pair);
