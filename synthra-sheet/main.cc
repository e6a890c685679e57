// synthra-sheet: converts the sheets synthra and fateline write to JSON,
// back to the exact sheet text, to one printable HTML page of sheets or of
// cards, or to an actor file that Foundry VTT imports, or a module that
// brings many actors into it at once.
//
// Every input is read whole before anything is written: the output goes to
// a copy (beside FILE with -o, in the temporary folder for standard output)
// that is handed over only once every input has been read without fault.
#include <getopt.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console.h"
#include "convert.h"
#include "foundry_actor.h"
#include "foundry_module.h"
#include "line_reader.h"
#include "module_writer.h"
#include "replace_file.h"
#include "shown_text.h"
#include "version.h"

namespace {

using sheet::shown_name;

const char* const kUsage =
    "Usage: synthra-sheet --json|--text|--html [-o FILE] [FILE...]\n"
    "       synthra-sheet --html --cards [--name NAME] [-o FILE] [FILE...]\n"
    "       synthra-sheet --foundry [--name NAME] [-o FILE] [FILE]\n"
    "       synthra-sheet --foundry-module OUT.zip [--title TEXT] [FILE...]\n";

const char* const kHelp =
    "Reads the character sheets that synthra and fateline write, or their\n"
    "JSON, and writes them in one format:\n"
    "\n"
    "  -j, --json         one JSON object per character (an array for several)\n"
    "  -t, --text         the sheet text, exactly as the program wrote it\n"
    "  -H, --html         one printable HTML page, a sheet per character\n"
    "  -c, --cards        with --html: a compact card per character, several\n"
    "                     to a printed page, for the game master's table\n"
    "  -F, --foundry      an actor file for Foundry VTT (cyberpunk2020), of\n"
    "                     the one character of one input\n"
    "  -M, --foundry-module=OUT.zip\n"
    "                     a Foundry VTT module of every character of every\n"
    "                     input, an actor each in one compendium, as a zip\n"
    "  -T, --title=TEXT   the module's title, and so its id (letters and\n"
    "                     digits, in lower case, joined by hyphens); by\n"
    "                     default synthra-characters\n"
    "  -n, --name=NAME    the character's name on an actor file, a printed\n"
    "                     sheet or a card (else the input's file name)\n"
    "  -o, --output=FILE  write to FILE, replaced only once complete\n"
    "  -h, --help         show this help and exit\n"
    "  -V, --version      show the version and exit\n"
    "\n"
    "With no FILE, or when FILE is -, reads standard input. Every input is\n"
    "read before anything is written: a bad input writes nothing, reports\n"
    "the file and line on standard error and ends with status 1. An actor\n"
    "is never nameless: a blank NAME, or a file name that leaves none, is\n"
    "refused with status 2. Several characters of one input are actors\n"
    "\"NAME 1\", \"NAME 2\" and on in a module.\n";

// Why --foundry takes one input of one character.
const char* const kOneCharacter =
    "a Foundry VTT actor file holds one character: give one input of one";

// Every usage error ends so, pointing at the help.
const char* const kTryHelp = "Try 'synthra-sheet --help'.\n";

int usage_error(const std::string& what) {
  std::fprintf(stderr, "synthra-sheet: %s\n%s", what.c_str(), kTryHelp);
  return 2;
}

int fail(const std::string& message) {
  std::fprintf(stderr, "synthra-sheet: %s\n", message.c_str());
  return 1;
}

// Writes `text` whole; false on a write error.
bool put(std::FILE* out, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

// The folder temporary files go to: $TMPDIR, else /tmp.
std::string temporary_folder() {
  const char* dir = std::getenv("TMPDIR");
  return dir != nullptr && *dir ? dir : "/tmp";
}

// A file in the temporary folder that nobody else can see.
std::FILE* spool_file() {
  std::string path = temporary_folder() + "/synthra-sheet.XXXXXX";
  const int fd = mkstemp(path.data());
  if (fd < 0) return nullptr;
  unlink(path.c_str());
  std::FILE* file = fdopen(fd, "w+");
  if (file == nullptr) close(fd);
  return file;
}

// Copies the spool onto standard output; false on an error.
bool hand_over(std::FILE* spool) {
  if (std::fflush(spool) != 0 || std::fseek(spool, 0, SEEK_SET) != 0)
    return false;
  char block[1 << 16];
  std::size_t n;
  while ((n = std::fread(block, 1, sizeof block, spool)) > 0)
    if (std::fwrite(block, 1, n, stdout) != n) return false;
  return !std::ferror(spool) && std::fflush(stdout) == 0 &&
         !std::ferror(stdout);
}

// Opens an input; null with `error` set, naming it `shown`, when it cannot
// be read.
std::FILE* open_input(const std::string& name, const std::string& shown,
                      std::string& error) {
  std::FILE* stream = name == "-" ? stdin : std::fopen(name.c_str(), "r");
  if (stream == nullptr) {
    error = shown + ": " + std::strerror(errno);
    return nullptr;
  }
  struct stat st;
  if (fstat(fileno(stream), &st) == 0 && S_ISDIR(st.st_mode)) {
    if (stream != stdin) std::fclose(stream);
    error = shown + ": a folder, not a sheet";
    return nullptr;
  }
  return stream;
}

// The long options' names that begin with `prefix`, in alphabetical order.
std::vector<std::string> long_options_starting(const option* options,
                                               std::string_view prefix) {
  std::vector<std::string> names;
  for (const option* o = options; o->name != nullptr; ++o)
    if (std::string_view(o->name).substr(0, prefix.size()) == prefix)
      names.emplace_back(o->name);
  std::sort(names.begin(), names.end());
  return names;
}

// True when `letter` is the short form of one of the options.
bool is_option_letter(const option* options, int letter) {
  for (const option* o = options; o->name != nullptr; ++o)
    if (o->val == letter) return true;
  return false;
}

// What is wrong with the option getopt_long refused (it returned '?'):
// `argument` is the command-line argument it was in, `letter` the letter
// it saw (its optopt: 0 for a long option it does not know or cannot tell,
// the option's letter for a long option given an argument it takes none).
std::string refused_option(const option* options, std::string_view argument,
                           int letter) {
  // A long option is always a whole argument; a letter that is not one of
  // ours may stand inside a group such as -jx.
  const bool long_option = argument.substr(0, 2) == "--" &&
                           (letter == 0 || is_option_letter(options, letter));
  if (!long_option)
    return "unknown option -" + shown_name(std::string(1, static_cast<char>(letter)));
  const std::string_view name = argument.substr(2, argument.find('=') - 2);
  const std::vector<std::string> names = long_options_starting(options, name);
  const bool exact = std::find(names.begin(), names.end(), name) != names.end();
  if (exact || names.size() == 1)
    return "option --" + (exact ? std::string(name) : names[0]) +
           " takes no argument";
  if (names.empty()) return "unknown option --" + shown_name(name);
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i)
    list += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + ("--" + names[i]);
  return "option '--" + shown_name(name) + "' is ambiguous: " + list;
}

}  // namespace

int main(int argc, char** argv) {
  // Held open first, so that no file of the run takes a closed stream's
  // descriptor and the run's output goes nowhere.
  console_start("synthra-sheet");
  const option options[] = {
      {"json", no_argument, nullptr, 'j'},
      {"text", no_argument, nullptr, 't'},
      {"html", no_argument, nullptr, 'H'},
      {"cards", no_argument, nullptr, 'c'},
      {"foundry", no_argument, nullptr, 'F'},
      {"foundry-module", required_argument, nullptr, 'M'},
      {"title", required_argument, nullptr, 'T'},
      {"name", required_argument, nullptr, 'n'},
      {"output", required_argument, nullptr, 'o'},
      {"help", no_argument, nullptr, 'h'},
      {"version", no_argument, nullptr, 'V'},
      {nullptr, 0, nullptr, 0},
  };
  std::optional<sheet::Format> format;
  bool cards = false;
  const char* output = nullptr;
  const char* actor_name = nullptr;
  const char* module_file = nullptr;
  const char* title = nullptr;
  opterr = 0;
  int option;
  while ((option = getopt_long(argc, argv, ":jtHcFM:T:o:n:hV", options, nullptr)) !=
         -1) {
    switch (option) {
      case 'j':
      case 't':
      case 'H':
      case 'F': {
        const sheet::Format chosen = option == 'j'   ? sheet::Format::json
                                     : option == 't' ? sheet::Format::text
                                     : option == 'H' ? sheet::Format::html
                                                     : sheet::Format::foundry;
        if (format && *format != chosen)
          return usage_error(*format == sheet::Format::foundry ||
                                     chosen == sheet::Format::foundry
                                 ? "choose --foundry or one of --json, --text "
                                   "and --html"
                                 : "choose one of --json, --text and --html");
        format = chosen;
        break;
      }
      case 'c':
        cards = true;
        break;
      case 'o':
        if (*optarg == '\0') return usage_error("-o: empty file name");
        output = optarg;
        break;
      case 'n':
      case 'T': {
        const char* what = option == 'n' ? "--name" : "--title";
        if (*optarg == '\0') return usage_error(std::string(what) + ": empty name");
        if (!sheet::text_fault(optarg).empty() ||
            std::strchr(optarg, '\t') != nullptr)
          return usage_error(std::string(what) + ": expected one line of UTF-8 text");
        if (sheet::actor_name(optarg).empty())
          return usage_error(std::string(what) + ": a name of nothing but spaces");
        if (option == 'T' && sheet::module_id_of(optarg).empty())
          return usage_error("--title: the module's id is made of the title's letters "
                             "and digits, and it has none");
        (option == 'n' ? actor_name : title) = optarg;
        break;
      }
      case 'M':
        if (*optarg == '\0') return usage_error("--foundry-module: empty file name");
        module_file = optarg;
        break;
      case 'h':
        std::fputs(kUsage, stdout);
        std::fputs(kHelp, stdout);
        return console_finish();
      case 'V':
        std::printf("synthra-sheet %s\n", synthra_version);
        return console_finish();
      case ':': {  // -o or -n, which take a value, ended the command line
        const bool long_form =
            std::string_view(argv[optind - 1]).substr(0, 2) == "--";
        if (optopt == 'n' || optopt == 'T')
          return usage_error(std::string(long_form ? "option --" : "option -") +
                             (optopt == 'n' ? (long_form ? "name" : "n")
                                            : (long_form ? "title" : "T")) +
                             " needs a name");
        if (optopt == 'M')
          return usage_error(std::string(long_form ? "option --foundry-module"
                                                   : "option -M") +
                             " needs a file name");
        return usage_error(
            std::string(long_form ? "option --output" : "option -o") +
            " needs a file name");
      }
      default:
        return usage_error(refused_option(options, argv[optind - 1], optopt));
    }
  }
  const bool module = module_file != nullptr;
  if (module && format)
    return usage_error("choose --foundry-module or one of --json, --text, --html "
                       "and --foundry");
  if (title != nullptr && !module)
    return usage_error("--title goes with --foundry-module");
  if (module && output != nullptr)
    return usage_error("--foundry-module names its own file: give no -o");
  if (cards && format != sheet::Format::html)
    return usage_error("option --cards needs --html");
  if (module) {
    // The module takes the actor files' format, and writes them its own way.
    format = sheet::Format::foundry;
    output = module_file;
  }
  if (!format) return usage_error("choose --json, --text or --html");
  if (cards) format = sheet::Format::cards;
  std::vector<std::string> inputs(argv + optind, argv + argc);
  if (inputs.empty()) inputs.push_back("-");
  const bool foundry = *format == sheet::Format::foundry && !module;
  // The formats that print a character's name: the actor file, the
  // printed sheet and the card.
  const bool named = *format == sheet::Format::foundry ||
                     *format == sheet::Format::html ||
                     *format == sheet::Format::cards;
  if (actor_name != nullptr && !named)
    return usage_error("--name goes with --foundry, --html or --cards");
  if (foundry && inputs.size() > 1) return usage_error(kOneCharacter);
  if (actor_name != nullptr && inputs.size() > 1)
    return usage_error("--name names the one character of one input");
  // An actor's name: --name, the input's file name, or for standard input
  // "Unnamed"; never a blank one.
  auto actor_name_of = [&](const std::string& input) {
    return actor_name != nullptr ? sheet::actor_name(actor_name)
           : input == "-"        ? std::string(sheet::kUnnamedActor)
                                 : sheet::actor_name_of_file(input);
  };
  if (*format == sheet::Format::foundry)
    for (const std::string& input : inputs)
      if (actor_name_of(input).empty())
        return usage_error(shown_name(input) +
                           ": the file's name leaves its actor no name; give "
                           "one with --name or rename the file");
  const std::string name = actor_name_of(inputs[0]);

  const std::string shown_output =
      output != nullptr ? shown_name(output) : "the output";
  ReplacingFile replacing;
  std::FILE* out = nullptr;
  if (output != nullptr) {
    if (!open_replacing(replacing, output))
      return fail("cannot write " + shown_output + ": " +
                  std::strerror(errno));
    out = replacing.file;
  } else if ((out = spool_file()) == nullptr) {
    const std::string reason = std::strerror(errno);
    return fail("cannot make a temporary file in " +
                shown_name(temporary_folder()) + ": " + reason);
  }
  auto discard = [&] {
    if (output != nullptr) {
      abandon_replacing(replacing);
    } else {
      std::fclose(out);
    }
  };
  auto give_up = [&](const std::string& message) {
    discard();
    return fail(message);
  };

  sheet::ModuleWriter* module_writer = nullptr;
  std::unique_ptr<sheet::Writer> writer;
  if (module) {
    auto made = std::make_unique<sheet::ModuleWriter>(
        title != nullptr ? std::string_view(title) : sheet::kDefaultModuleTitle);
    module_writer = made.get();
    writer = std::move(made);
  } else {
    writer = sheet::make_writer(*format, inputs.size() > 1, name);
  }
  int characters = 0;
  bool written = true;
  // Moves what the writer holds to the output.
  auto write_pending = [&] {
    written = written && put(out, writer->pending());
    writer->clear_pending();
  };
  for (const std::string& name : inputs) {
    const std::string shown = name == "-" ? "standard input" : shown_name(name);
    // A printed character is named as its actor file would be; one read
    // from standard input keeps a blank to write its name on.
    const std::string printed_name =
        name == "-" && actor_name == nullptr ? std::string() : actor_name_of(name);
    if (module_writer != nullptr) module_writer->start_input(actor_name_of(name));
    std::string error;
    std::FILE* stream = open_input(name, shown, error);
    if (stream == nullptr) return give_up(error);
    const bool read = sheet::read_input(
        stream, shown,
        [&](const sheet::Character& c) {
          // An actor file past its one character is never written.
          if (++characters > 1 && foundry) return;
          writer->add(c, printed_name);
          if (writer->pending().size() >= (1 << 16)) write_pending();
        },
        error, [&] { writer->hold_array(); });
    if (stream != stdin) std::fclose(stream);
    if (!read) return give_up(error);
  }
  if (foundry && characters > 1) {
    discard();
    return usage_error(kOneCharacter);
  }
  writer->end();
  if (module_writer != nullptr && !module_writer->error().empty())
    return give_up(module_writer->error());
  write_pending();
  if (!written) {
    const std::string reason = std::strerror(errno);
    return give_up("cannot write " + shown_output + ": " + reason);
  }
  if (output != nullptr) {
    if (!commit_replacing(replacing))
      return fail("cannot write " + shown_output + ": " +
                  std::strerror(errno));
    return 0;
  }
  const bool handed = hand_over(out);
  std::fclose(out);
  return handed ? console_finish() : fail("cannot write standard output");
}
