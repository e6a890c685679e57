/*
 * Reads the command line into CrowdOptions with getopt_long and reports a bad one in a single
 * message. The long options are built at run time: the fixed ions come first, then one for each
 * entry of kOutputs, so a new output needs no change here. Each value is checked as it is met,
 * while rules that join several options wait until the loop is over, because options may come in
 * any order. Fields whose option is absent keep the defaults they had on entry.
 */
#include "options.h"

#include <getopt.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "ages.h"
#include "outputs.h"
#include "role_names.h"
#include "tables.h"
#include "version.h"

namespace {

const char* const kUsage = "Usage: synthra-crowd [OPTION]... COUNT\n";

// The help is split in two so that the lines of the output table can be printed between the
// halves.
const char* const kHelp =
    "Makes COUNT characters (1 to 65536) into a new folder, each played by an\n"
    "automatic player at a clock of its own, each replayable exactly from its\n"
    "answers file.\n"
    "\n"
    "  -o, --output=DIR      the folder; a new crowd-CLOCK in the current one\n"
    "                        when not given; made when missing, and refused\n"
    "                        when it holds anything\n"
    "  -p, --program=NAME    synthra (whole characters, the default) or\n"
    "                        fateline (life histories)\n"
    "  -a, --age=A[-B]       the age, or a range of ages, 16 to 28 (any)\n"
    "  -r, --role=NAME       synthra's role, as its menu names it (Solo,\n"
    "                        \"Black Marketeer\"); again for a choice of roles\n"
    "  -N, --natures         take the vampire, were-wolf and psychic natures\n"
    "                        when the player's own dice offer them\n"
    "  -c, --clock=S         the first member's clock, in seconds since 1970\n"
    "                        (now); member i runs at S + i\n"
    "  -n, --names=FILE      one name a line, in place of our street handles\n";

const char* const kHelpEnd =
    "  -h, --help            show this help and exit\n"
    "  -V, --version         show the version and exit\n"
    "\n"
    "Each member NAME is written as its sheet DIR/NAME and the answers its\n"
    "player typed, DIR/NAME.answers; DIR/crowd.tsv, written last, lists the\n"
    "complete members. In an empty folder,\n"
    "  faketime @CLOCK synthra < NAME.answers   (fateline AGE for fateline)\n"
    "writes the same sheet again, byte for byte.\n";

const char* const kTryHelp = "Try 'synthra-crowd --help'.\n";

// Returns the result as well as printing, so a caller can report and leave in one statement.
Parsed usage_error(const std::string& what) {
  std::fprintf(stderr, "synthra-crowd: %s\n%s", what.c_str(), kTryHelp);
  return Parsed::usage_error;
}

// A whole decimal number from `low` to `high`, all of `text`; false for
// anything else.
bool whole_number(const char* text, long long low, long long high,
                  long long& value) {
  // strtoll by itself would take leading blanks and a sign; asking for a digit first refuses " 5",
  // "+5" and "-5", and the empty text too.
  if (*text < '0' || *text > '9') return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtoll(text, &end, 10);
  // errno catches a number too big for long long, and the test of *end refuses trailing text such
  // as "20x".
  return errno == 0 && *end == '\0' && value >= low && value <= high;
}

// Folds the case of ASCII letters alone and does not depend on the locale; other bytes must match
// exactly.
bool same_letters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The role `text` names, by its name or its name with its tag, whatever
// the case; -1 for none.
int role_named(std::string_view text) {
  for (int r = 0; r < kRoleCount; ++r) {
    if (same_letters(text, role_name(roles[r])) ||
        same_letters(text, role_in_one_line(roles[r]))) {
      return r;
    }
  }
  return -1;
}

std::string all_role_names() {
  std::string names;
  for (int r = 0; r < kRoleCount; ++r) {
    names += (r == 0 ? "" : ", ");
    names += role_name(roles[r]);
  }
  return names;
}

// The age or range of ages of --age.
bool read_ages(const char* text, int& youngest, int& oldest) {
  // "18-22" splits at its first hyphen into 18 and 22, and "20" stands for 20 to 20. "-20" leaves
  // an empty first half, which whole_number refuses, as it does the second half of "18-". The
  // results are stored after both ends have passed, so a refused text leaves them as they were.
  const char* dash = std::strchr(text, '-');
  long long low = 0;
  long long high = 0;
  if (dash == nullptr) {
    if (!whole_number(text, kFirstAge, kLastAge, low)) return false;
    high = low;
  } else {
    const std::string first(text, dash);
    if (!whole_number(first.c_str(), kFirstAge, kLastAge, low) ||
        !whole_number(dash + 1, kFirstAge, kLastAge, high) || high < low) {
      return false;
    }
  }
  youngest = static_cast<int>(low);
  oldest = static_cast<int>(high);
  return true;
}

// Standard output is buffered, so a full disk may show up no earlier than this flush; without it
// --help or --version could report success with its text lost.
bool written(int status) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return status == 0;
  std::fprintf(stderr, "synthra-crowd: cannot write standard output\n");
  return false;
}

}  // namespace

Parsed parse_options(int argc, char** argv, CrowdOptions& options) {
  // The outputs' own options follow the fixed ones, from their table.
  std::vector<option> long_options = {
      {"output", required_argument, nullptr, 'o'},
      {"program", required_argument, nullptr, 'p'},
      {"age", required_argument, nullptr, 'a'},
      {"role", required_argument, nullptr, 'r'},
      {"natures", no_argument, nullptr, 'N'},
      {"clock", required_argument, nullptr, 'c'},
      {"names", required_argument, nullptr, 'n'},
      {"help", no_argument, nullptr, 'h'},
      {"version", no_argument, nullptr, 'V'},
  };
  // Values from 256 up lie above every character code, so an output's option cannot be taken for a
  // short option, ':' or '?'.
  constexpr int kFirstOutput = 256;
  for (std::size_t i = 0; i < kOutputCount; ++i) {
    long_options.push_back({kOutputs[i].option, no_argument, nullptr,
                            kFirstOutput + static_cast<int>(i)});
  }
  // getopt_long finds the end of the table by this entry of zeros.
  long_options.push_back({nullptr, 0, nullptr, 0});
  bool role_given = false;
  // Silences getopt's own messages; together with the leading ':' of the option string, which
  // makes a missing value come back as ':' rather than '?', this leaves the wording to
  // usage_error.
  opterr = 0;
  int got;
  while ((got = getopt_long(argc, argv, ":o:p:a:r:Nc:n:hV", long_options.data(),
                            nullptr)) != -1) {
    switch (got) {
      case 'o':
        if (*optarg == '\0') return usage_error("--output: an empty folder name");
        options.folder = optarg;
        break;
      case 'p':
        if (std::strcmp(optarg, "synthra") == 0) {
          options.program = CrowdProgram::synthra;
        } else if (std::strcmp(optarg, "fateline") == 0) {
          options.program = CrowdProgram::fateline;
        } else {
          return usage_error(std::string("--program: '") + optarg +
                             "' is neither synthra nor fateline");
        }
        break;
      case 'a':
        if (!read_ages(optarg, options.youngest, options.oldest)) {
          return usage_error(std::string("--age: '") + optarg +
                             "' is not an age or a range of ages from 16 to 28");
        }
        break;
      case 'r': {
        const int role = role_named(optarg);
        if (role < 0) {
          return usage_error(std::string("--role: no role '") + optarg +
                             "'; the roles are " + all_role_names());
        }
        // Roles add up over repeated options, while a repeated --age, --clock or --program
        // replaces the earlier value.
        options.roles.push_back(role);
        role_given = true;
        break;
      }
      case 'N':
        options.natures = true;
        break;
      case 'c':
        if (!whole_number(optarg, 0, kLatestClock, options.clock)) {
          return usage_error(std::string("--clock: '") + optarg +
                             "' is not a whole number of seconds from 0 to " +
                             std::to_string(kLatestClock));
        }
        break;
      case 'n':
        if (*optarg == '\0') return usage_error("--names: an empty file name");
        options.names_file = optarg;
        break;
      case 'h':
        std::fputs(kUsage, stdout);
        std::fputs(kHelp, stdout);
        for (std::size_t i = 0; i < kOutputCount; ++i) {
          // Six blanks, two hyphens and a field of 16 make 24 columns, where the descriptions of
          // the fixed options start too.
          std::printf("      --%-16s%s\n", kOutputs[i].option, kOutputs[i].help);
        }
        std::fputs(kHelpEnd, stdout);
        return written(0) ? Parsed::done : Parsed::usage_error;
      case 'V':
        std::printf("synthra-crowd %s\n", synthra_version);
        return written(0) ? Parsed::done : Parsed::usage_error;
      case ':':
        return usage_error(std::string("option ") + argv[optind - 1] + " needs a value");
      case '?': {
        const std::string given = argv[optind - 1];
        if (given.substr(0, 2) == "--") {
          // Cuts the text at '=', so "--colour=red" is reported as "--colour".
          return usage_error("unknown option '" + given.substr(0, given.find('=')) + "'");
        }
        return usage_error(std::string("unknown option -") + static_cast<char>(optopt));
      }
      default:
        // The value is the entry's index plus kFirstOutput: 257 stands for kOutputs[1]. The
        // entry's name is stored, not its index.
        options.outputs.emplace_back(kOutputs[got - kFirstOutput].option);
    }
  }
  // getopt_long moves the operands behind the options, so COUNT may stand before, between or after
  // them and is found at optind here.
  if (optind == argc) return usage_error("how many characters? COUNT is missing");
  if (optind + 1 < argc) return usage_error(std::string("one COUNT, not '") + argv[optind + 1] + "' too");
  long long count = 0;
  if (!whole_number(argv[optind], 1, kMostMembers, count)) {
    return usage_error(std::string("COUNT '") + argv[optind] +
                       "' is not a whole number from 1 to 65536");
  }
  options.count = static_cast<int>(count);
  // Tested after the loop because --program may follow --role or --natures on the line.
  if (options.program == CrowdProgram::fateline && (role_given || options.natures)) {
    return usage_error("fateline's histories have no role and no natures");
  }
  // Members run at consecutive clocks, so the last one is clock + count - 1: with the latest clock
  // itself a COUNT of 1 passes and 2 is refused. A negative clock still means now and is not
  // tested here.
  if (options.clock >= 0 && options.clock + options.count - 1 > kLatestClock) {
    return usage_error("--clock: the last member's clock would pass " +
                       std::to_string(kLatestClock));
  }
  return Parsed::run;
}
