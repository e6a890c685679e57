// The constant vocabulary tables shared by both programs.
//
// Every table is a constant array of texts indexed from 0. The record only
// points at these texts; nothing copies or changes them. A table
// drawn by dice is indexed by one die of the table's size, minus 1, so
// repeated entries weight the draw.
#pragma once

#include "record_parts.h"

inline constexpr int kRoleCount = 45;     // entries of `roles`
inline constexpr int kPersonChoices = 10; // entries of each person table

// Statistic names, 25 columns each, in `stat` order.
extern const char* const statistic[kStats];

// Role names; the 35 variants of the ten main roles carry a source tag.
extern const char* const roles[kRoleCount];

// Person tables, indexed by the PERSON fields (0 to kPersonChoices - 1).
extern const char* const clothes[kPersonChoices];
extern const char* const hairstyle[kPersonChoices];
extern const char* const affectations[kPersonChoices];
extern const char* const ethnicity[kPersonChoices];
extern const char* const per_trait[kPersonChoices];
extern const char* const val_person[kPersonChoices];
extern const char* const val_idea[kPersonChoices];
extern const char* const feel_people[kPersonChoices];
extern const char* const val_thing[kPersonChoices];

// Family background tables.
extern const char* const fam_rank[10];
extern const char* const parents_bad[10];
extern const char* const fam_tragedy[10];
extern const char* const child_envir[10];
extern const char* const gender[4];
extern const char* const older[10];
extern const char* const sib_feel[5];

// Yearly history tables.
extern const char* const disaster[10];
extern const char* const lucky[10];
extern const char* const gonna_do[5];
extern const char* const enemy[10];
extern const char* const cause[10];
extern const char* const whatcha_do[5];
extern const char* const resources[10];
extern const char* const buddy[10];
extern const char* const tragic_love[10];
extern const char* const problem_love[10];
extern const char* const mutual_feel[10];
