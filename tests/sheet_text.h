// The texts of the sheet blocks, for the tests of the sheet writers, and a
// memory stream to write blocks into.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "record_parts.h"
#include "tables.h"
#include "text.h"

// A stream in memory: what a block writer wrote, without any file.
class MemoryFile {
 public:
  MemoryFile() : file_(open_memstream(&data_, &size_)) {}
  ~MemoryFile() {
    if (file_ != nullptr) std::fclose(file_);
    std::free(data_);
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  std::FILE* file() { return file_; }
  std::string text() {
    std::fflush(file_);
    return std::string(data_, size_);
  }

 private:
  char* data_ = nullptr;
  size_t size_ = 0;
  std::FILE* file_;
};

// Statistics for the sheet writers' tests and the line the sheet shows for
// each: the name in 25 columns, " = ", and the value in two columns, or
// more when it needs them; one and two digits, both above and below zero.
struct StatLine {
  int16_t value;
  const char* line;
};
inline constexpr StatLine kStatLines[] = {
    {0, "Intelligence       (INT)  =  0"},
    {-1, "Reflexes           (REF)  = -1"},
    {-12, "Cool               (CL)   = -12"},
    {7, "Technical Ability  (TECH) =  7"},
    {10, "Luck               (LK)   = 10"},
    {3, "Attractiveness     (ATT)  =  3"},
    {8, "Movement Allowance (MA)   =  8"},
    {5, "Empathy            (EMP)  =  5"},
    {9, "Body Type          (BOD)  =  9"},
    {2, "Psyche             (PSY)  =  2"},
    {1, "Reputation         (REP)  =  1"},
    {35, "Run                (RUN)  = 35"},
    {8, "Leap               (LEAP) =  8"},
    {50, "Humanity           (HUM)  = 50"},
    {-3, "Body Type Modifier (BTM)  = -3"},
    {45, "Lift               (LIFT) = 45"},
    {9, "Save               (SAVE) =  9"},
};
static_assert(std::size(kStatLines) == kStats, "a line for every statistic");

// Gives the statistics kStatLines' values.
inline void set_stats(int16_t* stat) {
  for (int i = 0; i < kStats; ++i) stat[i] = kStatLines[i].value;
}

// The 17 statistics lines the sheet shows for kStatLines' values.
inline std::string stats_lines() {
  std::string s;
  for (const StatLine& stat : kStatLines) s += std::string(stat.line) + "\n";
  return s;
}

// The nine look and motivation lines, the first labelled `wear`.
inline std::string look_block(const PERSON& P, const std::string& wear) {
  return wear + ":  " + clothes[P.style[0]] + "\n" +
         "Hair                      :  " + hairstyle[P.style[1]] + "\n" +
         "Affectations              :  " + affectations[P.style[2]] + "\n" +
         "Ethnicity                 :  " + ethnicity[P.race] + "\n" +
         "Personality Traits        :  " + per_trait[P.mot[0]] + "\n" +
         "Person valued most        :  " + val_person[P.mot[1]] + "\n" +
         "Idea you value most       :  " + val_idea[P.mot[2]] + "\n" +
         "Feelings about most people:  " + feel_people[P.mot[3]] + "\n" +
         "Most valued possession    :  " + val_thing[P.mot[4]] + "\n";
}

// A family of three siblings, and its block.
template <class Record>
void fill_family(Record& punk) {
  punk.family[0] = fam_rank[0];
  punk.family[1] = "Both parents are living";
  punk.family[2] = fam_tragedy[0];
  punk.family[3] = child_envir[0];
  punk.sib = 3;
  punk.SI[0] = SIBLING{{"Male", "Older", sib_feel[0]}};
  punk.SI[1] = SIBLING{{"Female", "Twin", sib_feel[1]}};
  punk.SI[2] = SIBLING{{"Male", "Younger", sib_feel[2]}};
}

inline std::string family_block() {
  return std::string("Family Background\n") + fam_rank[0] + "\n" +
         "Both parents are living\n" + fam_tragedy[0] + "\n" + child_envir[0] +
         "\n" + "Sibling #0\tMale       Older      " + sib_feel[0] + "\n" +
         "Sibling #1\tFemale     Twin       " + sib_feel[1] + "\n" +
         "Sibling #2\tMale       Younger    " + sib_feel[2] + "\n";
}

// A year that brings a person, the friend kind, and one that brings none.
inline YEAR friend_year() {
  YEAR year{};
  year.num = 2;
  year.pflag = 1;
  year.event[0] = "Made a friend";
  year.event[1] = buddy[3];
  year.P = PERSON{{1, 2, 3}, 4, {5, 6, 7, 8, 9}};
  return year;
}

inline YEAR quiet_year() {
  YEAR year{};
  year.num = 1;
  year.event[0] = "Nothing happened this year";
  return year;
}

// A friend year's block, its person's sex and role as given.
inline std::string friend_block(const char* sex, const char* role) {
  return "Fateline 16:  Made a friend\n" + std::string(buddy[3]) + "\n" +
         "Sex (Change if desired)   :  " + sex + "\n" +
         "Their role                :  " + role + "\n" +
         look_block(friend_year().P, "Clothing                  ") + "\n";
}
