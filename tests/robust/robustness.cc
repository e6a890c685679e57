// Runs synthra and fateline on many generated standard-input streams and
// counts every run that crashes, hangs, trips a sanitizer, ends with an
// unexpected status, or leaves anything but one complete sheet behind; a
// file that was there before stays as it was unless a sheet replaced it.
//
//   robustness [--runs N] [--seed S] [--jobs J] [--keep DIR]
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "e2e/runner.h"
#include "e2e/script.h"
#include "e2e/sheet_check.h"
#include "temp_dir.h"

namespace {

using Rng = std::mt19937_64;

int uniform(Rng& rng, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(rng);
}

// Random bytes, weighted towards line ends, blanks, CR and NUL, and now and
// then megabytes without a line feed. No '/' is ever written, so every file
// name typed stays inside the run's own folder.
std::string random_bytes(Rng& rng) {
  const int kind = uniform(rng, 0, 9);
  const size_t length = kind < 7   ? uniform(rng, 0, 500)
                        : kind < 9 ? uniform(rng, 500, 20000)
                                   : uniform(rng, 1 << 20, 3 << 20);
  const bool no_line_feed = kind == 9 && uniform(rng, 0, 1) == 0;
  std::string text(length, ' ');
  for (char& c : text) {
    const int pick = uniform(rng, 0, 15);
    c = pick == 0 ? '\n' : pick == 1 ? '\r' : pick == 2 ? '\0' : pick == 3 ? ' '
        : static_cast<char>(uniform(rng, 0, 255));
    if (c == '/' || (no_line_feed && c == '\n')) c = 'x';
  }
  return text;
}

// One answer a player might type, right or wrong.
std::string random_answer(Rng& rng) {
  static const char* const letters[] = {"y", "n", "e", "r", "s", "t", "c",
                                        "f", "b", "l", "w"};
  static const char* const noise[] = {
      "", "   ", "Y", "N", "yes", "no way", "q", "\t", "99999999999999999999",
      "-2147483649", "2147483648", "-", "+", "7 8", "3junk", "\r", "0x10",
      "sheet file", "a", "\xa0"};
  switch (uniform(rng, 0, 9)) {
    case 0: case 1: case 2: case 3:
      return letters[uniform(rng, 0, 10)];
    case 4: case 5: case 6:
      return std::to_string(uniform(rng, -3, 130));
    case 7:
      return std::to_string(uniform(rng, 1, 10));
    default:
      return noise[uniform(rng, 0, 19)];
  }
}

std::string random_answers(Rng& rng) {
  std::string text;
  const int count = uniform(rng, 1, 700);
  for (int i = 0; i < count; ++i) {
    text += random_answer(rng);
    text += uniform(rng, 0, 9) == 0 ? " " : "\n";
  }
  return text;
}

// A complete session with some of its lines dropped, repeated or replaced
// by noise, so most runs get far into the dialogue.
std::string mutated(Rng& rng, const std::string& session) {
  const std::vector<std::string> lines = lines_of(session);
  std::string text;
  const int rate = uniform(rng, 3, 300);
  for (const std::string& line : lines) {
    const int roll = uniform(rng, 0, rate);
    if (roll == 0) continue;
    if (roll == 1) text += random_answer(rng) + "\n";
    if (roll == 2) text += line + "\n";
    text += line + "\n";
  }
  if (uniform(rng, 0, 3) == 0) text += random_answers(rng);
  return text;
}

// Now and then the text ends early: before its last line (the last answer,
// after the sheet is named) or after any line.
std::string cut_short(Rng& rng, const std::string& text) {
  const int roll = uniform(rng, 0, 11);
  if (roll > 1) return text;
  const std::vector<std::string> lines = lines_of(text);
  if (lines.empty()) return text;
  const size_t keep = roll == 0 ? lines.size() - 1
                                : static_cast<size_t>(uniform(rng, 0, static_cast<int>(lines.size())));
  std::string cut;
  for (size_t i = 0; i < keep; ++i) cut += lines[i] + "\n";
  return cut;
}

std::string synthra_session(Rng& rng) {
  using namespace script;
  switch (uniform(rng, 0, 3)) {
    case 0:
      return typical();
    case 1:  // a vampire: its points are spent and its quirks balanced
      return entered_stats(kTypicalStats) + role(4) +
             even_points() + "y\ne\n7\ny\n" + pickups(200, {19, 21, 24, 26}) +
             "c\n18\nc\n9\nc\n18\nc\n9\ny\n" + finish(28, "vamp");
    case 2:  // a full were-wolf
      return entered_stats(kTypicalStats) + role(4) +
             even_points() + "n\ny\nw\nr\ny\n" + pickups(40, {19, 21}) +
             "2\n0\n3\n1\ny\n" + finish(24, "wolf", 'l');
    default:  // rolled statistics, two of them swapped
      return "r\ns\ny\ny\n0\n1\nn\n" + role(23) + even_points() +
             no_natures() + pickups(40, {19, 21, 24, 26}) + finish(17);
  }
}

// The contents of a file that was there before the run.
constexpr const char* kOldText = "the player's own notes\n";

// ": " and the first of `files`, for a report; "" when there is none.
std::string first_of(const std::vector<std::string>& files) {
  return files.empty() ? "" : ": " + files[0];
}

struct Tally {
  std::atomic<long> runs{0}, crashes{0}, hangs{0}, sanitizer{0}, other{0};
  std::atomic<long> slowest_ms{0};
  std::atomic<long> synthra_sheets{0}, fateline_sheets{0};
};

std::mutex report_lock;
std::string keep_dir;
std::atomic<int> kept{0};

// Prints what went wrong and keeps the input that did it.
void report(const char* program, const std::vector<std::string>& args,
            const std::string& input, const std::string& what) {
  std::lock_guard<std::mutex> hold(report_lock);
  const int n = kept++;
  std::string where;
  if (!keep_dir.empty() && n < 50) {
    where = keep_dir + "/failure-" + std::to_string(n) + ".in";
    if (FILE* file = std::fopen(where.c_str(), "wb")) {
      std::fwrite(input.data(), 1, input.size(), file);
      std::fclose(file);
    }
  }
  if (n < 20) {
    std::printf("FAIL %s", program);
    for (const std::string& arg : args) std::printf(" '%s'", arg.c_str());
    std::printf(": %s%s%s\n", what.c_str(), where.empty() ? "" : "; input in ",
                where.c_str());
  }
}

void check_one(Rng& rng, Tally& tally) {
  const bool fateline = uniform(rng, 0, 2) == 0;
  std::vector<std::string> args;
  std::string input;
  if (fateline) {
    const int shape = uniform(rng, 0, 9);
    if (shape < 7) args.push_back(std::to_string(uniform(rng, 16, 28)));
    if (shape == 7) args.push_back(random_answer(rng));
    if (shape == 8) args = {"20", "21"};
    input = uniform(rng, 0, 1) ? random_bytes(rng) : random_answers(rng);
  } else {
    const int kind = uniform(rng, 0, 2);
    input = kind == 0   ? random_bytes(rng)
            : kind == 1 ? random_answers(rng)
                        : cut_short(rng, mutated(rng, synthra_session(rng)));
  }
  Invocation how(fateline ? FATELINE_BIN : SYNTHRA_BIN, args, input,
                 1000000000 + uniform(rng, 0, 65535));
  how.seconds = 10;
  // One run in three finds a file of a name it may write already there.
  std::string old_name;
  std::optional<TempDir> folder;
  if (uniform(rng, 0, 2) == 0) {
    static const char* const names[] = {"charfile", "vamp", "wolf"};
    old_name = fateline ? "lifefile" : names[uniform(rng, 0, 2)];
    folder.emplace();
    how.dir = folder->path();
    if (FILE* file = std::fopen((how.dir + "/" + old_name).c_str(), "w")) {
      std::fputs(kOldText, file);
      std::fclose(file);
    }
  }
  const auto start = std::chrono::steady_clock::now();
  const Outcome r = run(how);
  const long ms = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now() - start)
                                        .count());
  for (long seen = tally.slowest_ms; ms > seen && !tally.slowest_ms.compare_exchange_weak(seen, ms);) {
  }
  ++tally.runs;
  const char* name = fateline ? "fateline" : "synthra";
  // What the run left, less a file that was there before and is unchanged.
  std::vector<std::string> files = r.files();
  bool old_kept = false;
  if (!old_name.empty()) {
    const auto old = std::find(files.begin(), files.end(), old_name);
    if (old != files.end() && r.file(old_name) == kOldText) {
      files.erase(old);
      old_kept = true;
    }
  }
  const bool old_lost = !old_name.empty() && !old_kept &&
                        (r.status != 0 || files != std::vector<std::string>{old_name});
  std::string problem;
  if (r.timed_out) {
    ++tally.hangs;
    problem = "no end within 10 seconds";
  } else if (r.err.find("Sanitizer") != std::string::npos ||
             r.err.find("runtime error") != std::string::npos) {
    ++tally.sanitizer;
    problem = "sanitizer report: " + r.err.substr(0, 300);
  } else if (r.status < 0) {
    ++tally.crashes;
    problem = "killed by a signal";
  } else if (old_lost) {
    problem = "the file " + old_name + " that was there is gone or changed";
  } else if (r.status == 0) {
    const bool usage =
        r.out.find("Usage: fateline [16 <= age <= 28]\n") != std::string::npos;
    SheetFacts facts;
    if (!r.err.empty()) problem = "status 0 with a message on standard error";
    else if (usage && !files.empty()) problem = "usage line, yet a file";
    else if (!usage && files.size() != 1) problem = std::to_string(files.size()) + " files after status 0" + first_of(files);
    else if (!usage) {
      const std::string sheet = r.file(files[0]);
      const std::vector<std::string> problems =
          fateline ? check_fateline_sheet(sheet, facts) : check_synthra_sheet(sheet, facts);
      if (!problems.empty()) problem = "incomplete sheet: " + problems[0];
      ++(fateline ? tally.fateline_sheets : tally.synthra_sheets);
    }
  } else if (r.status == 1) {
    if (!files.empty()) problem = "a file is left after status 1" + first_of(files);
    else if (lines_of(r.err).size() != 1) problem = "status 1 without exactly one message line";
  } else {
    problem = "exit status " + std::to_string(r.status);
  }
  if (!problem.empty() && !r.timed_out && r.status >= 0 &&
      problem.rfind("sanitizer", 0) != 0) {
    ++tally.other;
  }
  if (!problem.empty()) report(name, args, input, problem);
}

}  // namespace

int main(int argc, char** argv) {
  long runs = 1000;
  unsigned long long seed = std::random_device{}();
  int jobs = std::min(4, static_cast<int>(std::thread::hardware_concurrency()));
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--runs") == 0) runs = std::atol(argv[i + 1]);
    if (std::strcmp(argv[i], "--seed") == 0) seed = std::strtoull(argv[i + 1], nullptr, 10);
    if (std::strcmp(argv[i], "--jobs") == 0) jobs = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--keep") == 0) keep_dir = argv[i + 1];
  }
  if (jobs < 1) jobs = 1;
  if (!keep_dir.empty()) mkdir(keep_dir.c_str(), 0700);
  std::printf("robustness: %ld runs, seed %llu, %d at a time\n", runs, seed, jobs);
  std::fflush(stdout);
  Tally tally;
  std::atomic<long> next{0};
  std::vector<std::thread> workers;
  for (int j = 0; j < jobs; ++j) {
    workers.emplace_back([&, j] {
      Rng rng(seed * 1000003ULL + static_cast<unsigned long long>(j));
      while (next++ < runs) check_one(rng, tally);
    });
  }
  for (std::thread& worker : workers) worker.join();
  std::printf("runs %ld, crashes %ld, hangs %ld, sanitizer reports %ld, other failures %ld\n",
              tally.runs.load(), tally.crashes.load(), tally.hangs.load(),
              tally.sanitizer.load(), tally.other.load());
  std::printf("sheets written: synthra %ld, fateline %ld; slowest run: %.2f s\n",
              tally.synthra_sheets.load(), tally.fateline_sheets.load(),
              tally.slowest_ms.load() / 1000.0);
  const long bad = tally.crashes + tally.hangs + tally.sanitizer + tally.other;
  return bad == 0 ? 0 : 1;
}
