#include "synthra-sheet/corpus.h"

#include <dirent.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "e2e/script.h"
#include "e2e/sessions.h"
#include "person.h"

namespace {

struct Run {
  std::string name;
  bool synthra;
  std::vector<std::string> args;
  std::string answers;
  long long clock;
};

std::vector<Run> runs() {
  std::vector<Run> all;
  const long long clocks[] = {1000000000, 1767225600, 1234567890, 86400 * 7,
                              2000000017};
  for (int age = 16; age <= 28; ++age)
    for (long long clock : clocks)
      all.push_back({"fateline-" + std::to_string(age) + "-" +
                         std::to_string(clock),
                     false, {std::to_string(age)}, "\n", clock});
  // Seven siblings, the most a family has.
  const long long seven = find_clock([](unsigned seed) {
    static fateline::CP scratch;
    std::srand(seed);
    make_family(&scratch);
    return scratch.sib == 7;
  });
  all.push_back({"fateline-seven-siblings", false, {"28"}, "\n", seven});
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
  const sessions::Session vampire = sessions::young_vampire();
  all.push_back({"vampire-short", true, {}, vampire.answers, vampire.clock});
  const sessions::Session vampire_long =
      sessions::young_vampire(script::finish(21, "", 'l'));
  all.push_back({"vampire-long-21", true, {}, vampire_long.answers,
                 vampire_long.clock});
  const sessions::Session wolf = sessions::full_were_wolf(script::finish(19));
  all.push_back({"were-wolf-short", true, {}, wolf.answers, wolf.clock});
  const sessions::Session wolf_long =
      sessions::full_were_wolf(script::finish(27, "", 'l'));
  all.push_back({"were-wolf-long", true, {}, wolf_long.answers,
                 wolf_long.clock});
  const sessions::Session full = sessions::old_vampire(script::finish(20));
  all.push_back({"full-lists-short", true, {}, full.answers, full.clock});
  const sessions::Session full_long =
      sessions::old_vampire(script::finish(28, "", 'l'));
  all.push_back({"full-lists-long", true, {}, full_long.answers,
                 full_long.clock});
  return all;
}

}  // namespace

void write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void remove_dir(const std::string& dir) {
  if (DIR* folder = opendir(dir.c_str())) {
    while (dirent* entry = readdir(folder)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") unlink((dir + "/" + name).c_str());
    }
    closedir(folder);
  }
  rmdir(dir.c_str());
}

Corpus make_corpus() {
  Corpus corpus;
  corpus.dir = fresh_dir();
  for (const Run& r : runs()) {
    if (r.clock < 0) {
      corpus.problems.push_back(r.name + ": no clock found");
      continue;
    }
    const Outcome o = run(Invocation{r.synthra ? SYNTHRA_BIN : FATELINE_BIN,
                                     r.args, r.answers, r.clock});
    const std::string text = o.file(r.synthra ? "charfile" : "lifefile");
    remove_dir(o.dir);
    if (o.status != 0 || text == "<missing>") {
      corpus.problems.push_back(r.name + ": status " +
                                std::to_string(o.status) + " " + o.err);
      continue;
    }
    const std::string path = corpus.dir + "/" + r.name;
    write_file(path, text);
    corpus.sheets.push_back({r.name, path, text, r.synthra});
  }
  return corpus;
}

void remove_corpus(const Corpus& corpus) { remove_dir(corpus.dir); }
