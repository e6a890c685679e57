#include "sheet.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "console.h"
#include "dice.h"
#include "prompt.h"
#include "replace_file.h"
#include "tables.h"

namespace {

// The sheet this run writes: a copy beside the typed name until it is
// complete, so a file of that name stays as it was until then.
ReplacingFile sheet;

// The typed line without its white space. stripspc works on NUL-terminated
// text, so each stretch between NUL bytes is stripped on its own; the NUL
// bytes are no white space and stay.
std::string without_spaces(std::string line) {
  std::string name;
  for (std::size_t at = 0;;) {
    const std::size_t end = std::min(line.find('\0', at), line.size());
    name += stripspc(line.data() + at);
    if (end == line.size()) return name;
    name += '\0';
    at = end + 1;
  }
}

// The name as a message shows it, each NUL byte as ^@.
std::string visible(const std::string& name) {
  std::string shown;
  for (char c : name) {
    if (c == '\0') {
      shown += "^@";
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace

std::FILE* open_sheet(const char* heading, const char* prompt,
                      const char* fallback, std::string& name) {
  if (heading != nullptr) std::fputs(heading, stdout);
  for (bool first = true;; first = false) {
    std::fputs(prompt, stdout);
    std::string line;
    if (!read_line(line) && !first) input_ended();
    const std::string typed = without_spaces(line);
    name = typed.size() < 2 ? fallback : typed;
    if (name.find('\0') != std::string::npos) {
      std::printf("Cannot create file %s: a file name cannot hold a NUL "
                  "character\n",
                  visible(name).c_str());
      continue;
    }
    if (open_replacing(sheet, name.c_str())) {
      guard_sheet(&sheet);
      return sheet.file;
    }
    std::printf("Cannot create file %s: %s\n", name.c_str(),
                std::strerror(errno));
  }
}

void write_stats(std::FILE* file, const int16_t* stat) {
  for (int i = 0; i < kStats; ++i) {
    std::fprintf(file, "%s = %2d\n", statistic[i], stat[i]);
  }
}

void write_money(std::FILE* file, int32_t eb) {
  std::fprintf(file, "Starting Eurobucks        :  %d\n",
               static_cast<int>(eb));
}

void write_person(std::FILE* file, const PERSON& P, bool own) {
  std::fprintf(file,
               own ? "Wear                      :  %s\n"
                   : "Clothing                  :  %s\n",
               clothes[P.style[0]]);
  std::fprintf(file, "Hair                      :  %s\n", hairstyle[P.style[1]]);
  std::fprintf(file, "Affectations              :  %s\n",
               affectations[P.style[2]]);
  std::fprintf(file, "Ethnicity                 :  %s\n", ethnicity[P.race]);
  std::fprintf(file, "Personality Traits        :  %s\n", per_trait[P.mot[0]]);
  std::fprintf(file, "Person valued most        :  %s\n", val_person[P.mot[1]]);
  std::fprintf(file, "Idea you value most       :  %s\n", val_idea[P.mot[2]]);
  std::fprintf(file, "Feelings about most people:  %s\n",
               feel_people[P.mot[3]]);
  std::fprintf(file, "Most valued possession    :  %s\n", val_thing[P.mot[4]]);
}

void write_family(std::FILE* file, const char* const* family, int sib,
                  const SIBLING* SI) {
  std::fputs("Family Background\n", file);
  for (int i = 0; i < 4; ++i) std::fprintf(file, "%s\n", family[i]);
  if (sib == 0) std::fputs("You are an only child\n", file);
  for (int i = 0; i < sib; ++i) {
    std::fprintf(file, "Sibling #%d\t", i);
    std::fprintf(file, "%-10s %-10s %-s\n", SI[i].trait[0], SI[i].trait[1],
                 SI[i].trait[2]);
  }
}

namespace {

// Rolls the sex, then the role, of a person met in a year and writes them,
// then the person's look and motivations.
void write_met_person(std::FILE* file, const PERSON& P) {
  std::fprintf(file, "Sex (Change if desired)   :  %s\n", roll_entry(gender));
  std::fprintf(file, "Their role                :  %s\n", roll_entry(roles));
  write_person(file, P, false);
}

}  // namespace

void write_years(std::FILE* file, int age, const YEAR* YE) {
  for (int y = 0; y < age - 16; ++y) {
    std::fprintf(file, "Fateline %2d:  ", y + 16);
    for (int j = 0; j < YE[y].num; ++j) {
      std::fprintf(file, "%s\n", YE[y].event[j]);
    }
    if (YE[y].pflag != 0) write_met_person(file, YE[y].P);
    std::fputs("\n", file);
  }
}

void close_sheet(const std::string& name) {
  release_sheet();
  if (!commit_replacing(sheet)) {
    const std::string message =
        "cannot write " + name + ": " + std::strerror(errno);
    fail_run(message.c_str());
  }
}
