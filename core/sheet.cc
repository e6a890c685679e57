#include "sheet.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "blocks.h"
#include "console.h"
#include "dice.h"
#include "prompt.h"
#include "replace_file.h"
#include "tables.h"

namespace {

// The sheet this run writes: a copy beside the typed name until it is
// complete, so a file of that name stays as it was until then.
ReplacingFile sheet_file;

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
    if (open_replacing(sheet_file, name.c_str())) {
      guard_sheet(&sheet_file);
      return sheet_file.file;
    }
    std::printf("Cannot create file %s: %s\n", name.c_str(),
                std::strerror(errno));
  }
}

void write_text(std::FILE* file, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), file);
}

void write_stats(std::FILE* file, const int16_t* stat) {
  std::string text, label;
  for (int i = 0; i < kStats; ++i)
    sheet::put(text, sheet::stat_form(statistic[i], label), stat[i]);
  write_text(file, text);
}

void write_money(std::FILE* file, int32_t eb) {
  std::string text;
  sheet::put(text, sheet::kMoney, eb);
  write_text(file, text);
}

namespace {

// A person's look and motivations as the sheet shows them.
sheet::Look look_of(const PERSON& P) {
  return {clothes[P.style[0]],   hairstyle[P.style[1]], affectations[P.style[2]],
          ethnicity[P.race],     per_trait[P.mot[0]],   val_person[P.mot[1]],
          val_idea[P.mot[2]],    feel_people[P.mot[3]], val_thing[P.mot[4]]};
}

}  // namespace

void write_person(std::FILE* file, const PERSON& P, bool own) {
  std::string text;
  sheet::put_look(text, look_of(P), own);
  write_text(file, text);
}

void write_family(std::FILE* file, const char* const* family, int sib,
                  const SIBLING* SI) {
  sheet::Family shown{{family[0], family[1], family[2], family[3]}, {}};
  for (int i = 0; i < sib; ++i)
    shown.siblings.push_back({SI[i].trait[0], SI[i].trait[1], SI[i].trait[2]});
  std::string text;
  sheet::put_family(text, shown);
  write_text(file, text);
}

void write_years(std::FILE* file, int age, const YEAR* YE) {
  std::string text;
  for (int y = 0; y < age - kFirstAge; ++y) {
    sheet::Year year{YE[y].event[0], {YE[y].event + 1, YE[y].event + YE[y].num},
                     YE[y].pflag != 0, {}};
    if (year.has_person) {
      // The person's sex, then role, are rolled now and never stored.
      year.person.sex = roll_entry(gender);
      year.person.role = roll_entry(roles);
      year.person.look = look_of(YE[y].P);
    }
    sheet::put_year(text, y + kFirstAge, year);
  }
  write_text(file, text);
}

void close_sheet(const std::string& name) {
  release_sheet();
  if (!commit_replacing(sheet_file)) {
    const std::string message =
        "cannot write " + name + ": " + std::strerror(errno);
    fail_run(message.c_str());
  }
}
