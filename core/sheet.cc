#include "sheet.h"

#include <cerrno>
#include <cstring>

#include "console.h"
#include "dice.h"
#include "prompt.h"
#include "tables.h"

std::FILE* open_sheet(const char* heading, const char* prompt,
                      const char* fallback, std::string& name) {
  if (heading != nullptr) std::fputs(heading, stdout);
  for (bool first = true;; first = false) {
    std::fputs(prompt, stdout);
    std::string line;
    if (!read_line(line) && !first) input_ended();
    const bool has_nul = line.find('\0') != std::string::npos;
    line.resize(std::strlen(stripspc(line.data())));
    name = line.size() < 2 ? fallback : line;
    if (has_nul) {
      std::printf("Cannot create file %s: a file name cannot hold a NUL "
                  "character\n",
                  name.c_str());
      continue;
    }
    std::FILE* file = std::fopen(name.c_str(), "w");
    if (file != nullptr) {
      guard_sheet(file, name.c_str());
      return file;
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

void close_sheet(std::FILE* file, const std::string& name) {
  int error = 0;
  if (std::fflush(file) != 0) {
    error = errno;
  } else if (std::ferror(file)) {
    error = EIO;
  }
  if (std::fclose(file) != 0 && error == 0) error = errno;
  release_sheet();
  if (error != 0) {
    const std::string message =
        "cannot write " + name + ": " + std::strerror(error);
    fail_run(message.c_str());
  }
}
