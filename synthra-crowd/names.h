// The names of a crowd's members: handles from our own table, drawn from
// each member's clock and unique within the crowd, or the lines of a file
// of names; and the file name each name gives.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// The file name a member's name is typed as: each space a hyphen.
std::string file_of(std::string_view name);

// Why `name` cannot name a member, or empty when it can: it must be one
// line of printable UTF-8 whose file name is a name of its own in a folder
// (no slash, not "." or "..", at least 2 and at most 200 bytes).
std::string name_fault(std::string_view name);

// Draws the handles of one crowd, in order of its members.
class HandleDraw {
 public:
  // The handle of the member that runs at `clock`: the table's pair that
  // the clock picks, or the next one the crowd has not used yet; once
  // every pair is used, the pairs come round again with a number after
  // them ("Chrome Jackal 2").
  std::string next(long long clock);

 private:
  std::vector<bool> used_;
  int used_count_ = 0;
  int round_ = 1;
};

// Reads the first `count` names of `stream`, one a line (surrounding white
// space trimmed, blank lines skipped); false with `error` set on a name
// that cannot name a member, one given twice, or fewer than `count`.
bool read_names(std::FILE* stream, int count, std::vector<std::string>& names,
                std::string& error);
