// One member of a crowd: the program run in this process from a zeroed
// record at the member's own clock, its questions answered by the
// automatic player, its sheet written in the current folder.
#pragma once

#include <string>
#include <vector>

#include "player.h"

enum class CrowdProgram { synthra, fateline };

// One member, as the crowd lists it.
struct Member {
  std::string name;     // as shown: "Chrome Jackal"
  std::string file;     // the sheet's file name, typed at its question
  long long clock = 0;  // the seconds the member's run reads as the time
  int age = 0;
  int role = -1;        // a synthra member's role
  std::string answers;  // every line typed, each with its line feed
};

// Plays `member` through `program` with a player made from `brief` (its
// file name set to the member's), seeded from the member's clock. On
// return the sheet is in place under member.file and member holds the
// answers, the age and the role. A run that cannot finish ends the process
// as the program would, with one line on standard error and status 1.
// The lines of `given`, when there are any, are typed first, as a player
// at the console would, and the automatic player hears them and finishes
// the run from there.
void play_member(CrowdProgram program, const PlayerBrief& brief, Member& member,
                 const std::vector<std::string>& given = {});

// The dialogue the last member's program printed, whole (for tests).
const std::string& last_dialogue();
