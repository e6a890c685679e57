// The texts of the sheet blocks, built from the sheet's formats, for the
// tests of the sheet writers; and a memory stream to write blocks into.
#pragma once

#include <cstdio>
#include <cstdlib>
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

// The 17 statistics lines.
inline std::string stats_block(const int16_t* stat) {
  std::string s;
  for (int i = 0; i < kStats; ++i) s += formatted("%s = %2d\n", statistic[i], stat[i]);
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
