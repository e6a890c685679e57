/*
 * Makes the sheets the other tests read, in two ways. Most come from running the real programs
 * with scripted answers and a fixed clock; the rest are built as records in this process and
 * handed to the programs' own output functions, with standard input swapped for prepared answers.
 * make_corpus joins both kinds in one list and notes what went wrong as problems, so a caller
 * should look at those before trusting the list to be whole.
 */
#include "synthra-sheet/corpus.h"

#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>

#include "character.h"
#include "dice.h"
#include "e2e/script.h"
#include "e2e/sessions.h"
#include "fateline/output.h"
#include "history.h"
#include "person.h"
#include "prompt.h"
#include "skill_tables.h"
#include "synthra/output.h"
#include "tables.h"
#include "temp_dir.h"

namespace {

// One scripted run. `name` becomes the sheet's file name, so it must be unique. Empty `answers`
// mean that no usable script could be made.
struct Run {
  std::string name;
  bool synthra;
  std::vector<std::string> args;
  std::string answers;
  long long clock;
};

// Thirteen ages under five clocks give 65 fateline runs; eight synthra sessions follow.
std::vector<Run> runs() {
  std::vector<Run> all;
  const long long clocks[] = {1000000000, 1767225600, 1234567890, 86400 * 7,
                              2000000017};
  for (int age = 16; age <= 28; ++age)
    for (long long clock : clocks)
      all.push_back({"fateline-" + std::to_string(age) + "-" +
                         std::to_string(clock),
                     false, {std::to_string(age)}, "\n", clock});
  const std::string stats = script::entered_stats({6, 7, 5, 6, 5, 6, 7, 5, 8});
  const std::string solo = stats + script::role(4) + script::even_points();
  const std::string spend = script::pickups(6 + 7, {19, 21});
  all.push_back({"typical-short", true, {}, script::typical(), 1767225600});
  all.push_back({"typical-long-28", true, {},
                 solo + script::no_natures() + spend +
                     script::finish(28, "", 'l'),
                 1000000000});
  all.push_back({"lycanthrope-long", true, {},
                 solo + "n\ny\nl\n" + "e\n5\ny\n" + spend +
                     script::finish(22, "", 'l'),
                 1000000000});
  all.push_back({"psychic-short", true, {},
                 solo + "n\nn\ny\n" + "e\n6\ny\n" + spend + script::finish(24),
                 1234567890});
  // The scripts below are worked out for this clock, so the run must be given the same one or the
  // answers may not fit the questions.
  const long long clock = 1000000000;
  all.push_back({"vampire-short", true, {}, sessions::vampire(clock), clock});
  all.push_back({"vampire-long-21", true, {},
                 sessions::vampire(clock, script::finish(21, "", 'l')), clock});
  all.push_back({"were-wolf-short", true, {},
                 sessions::full_were_wolf(clock, script::finish(19)), clock});
  all.push_back({"were-wolf-long", true, {},
                 sessions::full_were_wolf(clock, script::finish(27, "", 'l')),
                 clock});
  return all;
}

// A short write counts as failure, just as an error does.
bool write_all(int fd, const std::string& text) {
  return write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

// Runs a sheet writer with `answers` as its standard input.
template <class Write>
void with_input(const std::string& answers, Write write) {
  // Keeps the real standard input so that it can be put back once the writer is done.
  const int saved = dup(0);
  const int fd = memfd_create("answers", 0);
  // If the answers can't be stored, the writer is not called; its sheet is then missing and
  // make_corpus reports it.
  if (write_all(fd, answers)) {
    // Writing left the offset at the end, where a reader would find nothing.
    lseek(fd, 0, SEEK_SET);
    dup2(fd, 0);
    reset_input();
    write();
  }
  close(fd);
  dup2(saved, 0);
  close(saved);
  reset_input();
}

// Sheets no scripted session can reach in a few runs, written by the
// programs' own sheet writers from records built here: a family with seven
// siblings, the most there can be, and a vampire whose skill and quirk
// lists are full.
void write_built_sheets(const std::string& dir) {
  // A fixed seed makes rand() give the same sequence in every run.
  std::srand(2026);
  // Static, so that the lambda below can use it without a capture.
  static fateline::CP family;
  family = fateline::CP{};
  family.age = 28;
  make_family(&family);
  // Set after make_family, whose own result for the siblings is replaced here.
  family.sib = 7;
  for (SIBLING& sibling : family.SI) {
    sibling = SIBLING{{gender[1], older[2], sib_feel[3]}};
  }
  make_years(family.age, family.YE, &family.eb, family.stat);
  // The answer is a full path, because this writer runs in the test's own process and not in a
  // folder of its own.
  with_input(dir + "/fateline-seven-siblings\n", [] { output(&family); });

  // One pass for short names and one for long; the letter is also the answer given after the file
  // name.
  for (const char names : {'s', 'l'}) {
    static synthra::CP punk;
    punk = solo_character({10, 10, 5, 6, 5, 6, 7, 5, 8});
    for (int n = 0; n < kFirstAbility && punk.skills < kSkillSlots; ++n) {
      // Skills of the Solo package are already in the list and would appear twice.
      if (n != kPsychicEntry && !in_solo_package(n)) {
        punk.SK[punk.skills++] = SKILL{int16_t(n), 1, 0};
      }
    }
    // Fills the slots still free. The full list is the loop's one limit, so the table must have
    // enough entries from kFirstPsychic on.
    for (int n = kFirstPsychic; punk.skills < kSkillSlots; ++n) {
      punk.SK[punk.skills++] = SKILL{int16_t(n), 1, 1};
    }
    punk.vamp = 1;
    punk.VY = 100;
    punk.feed = 14;
    punk.heal = 6;
    punk.psy = 1;
    std::snprintf(punk.psycat, sizeof punk.psycat, "aaabbbcccddd");
    // Every slot gets the same text; what matters is that the list is full.
    for (const char*& quirk : punk.QU) quirk = vquirks[4];
    punk.quirks = kQuirks;
    punk.role = 4;
    punk.wage = 2000;
    punk.eb = 4000;
    punk.age = names == 's' ? 20 : 28;
    make_family(&punk);
    make_person(&punk.ME);
    make_years(punk.age, punk.YE, &punk.eb, punk.stat);
    // These names must match the `built` table in make_corpus.
    const std::string name = names == 's' ? "full-lists-short" : "full-lists-long";
    with_input(dir + "/" + name + "\n" + names + "\n", [] { output(&punk); });
  }
}

}  // namespace

Corpus make_corpus(const std::string& dir) {
  Corpus corpus;
  for (const Run& r : runs()) {
    // sessions that could not be scripted are reported without being run.
    if (r.answers.empty()) {
      corpus.problems.push_back(r.name + ": the session never reached its pickup menu");
      continue;
    }
    const Outcome o = run(Invocation{r.synthra ? SYNTHRA_BIN : FATELINE_BIN,
                                     r.args, r.answers, r.clock});
    const std::string text = o.file(r.synthra ? "charfile" : "lifefile");
    // A run counts when it ended well and also left its sheet.
    if (o.status != 0 || text == "<missing>") {
      corpus.problems.push_back(r.name + ": status " +
                                std::to_string(o.status) + " " + o.err);
      continue;
    }
    const std::string path = dir + "/" + r.name;
    write_file(path, text);
    corpus.sheets.push_back({r.name, path, text, r.synthra});
  }
  write_built_sheets(dir);
  const struct {
    const char* name;
    bool synthra;
  } built[] = {{"fateline-seven-siblings", false},
               {"full-lists-short", true},
               {"full-lists-long", true}};
  for (const auto& sheet : built) {
    const std::string path = dir + "/" + sheet.name;
    // The built sheets have no exit status, so the file's presence is what shows that the writer
    // ran.
    if (!std::filesystem::exists(path)) {
      corpus.problems.push_back(std::string(sheet.name) + ": not written");
      continue;
    }
    corpus.sheets.push_back({sheet.name, path, contents_of(path), sheet.synthra});
  }
  return corpus;
}
