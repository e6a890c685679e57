#include "command_line.h"

#include <getopt.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "foundry_actor.h"
#include "foundry_module.h"
#include "line_reader.h"
#include "shown_text.h"

namespace sheet {

namespace {

// The options that choose no format.
struct OtherOption {
  std::string_view option;
  char letter;
  OptionArgument argument;
  std::string_view help;
};

constexpr OtherOption kOtherOptions[] = {
    {"title", 'T', {"TEXT", "a name"},
     "the module's title, and so its id (letters and\n"
     "digits, in lower case, joined by hyphens); by\n"
     "default synthra-characters"},
    {"name", 'n', {"NAME", "a name"},
     "the character's name on an actor file, a printed\n"
     "sheet or a card (else the input's file name)"},
    {"output", 'o', {"FILE", "a file name"},
     "write to FILE, replaced only once complete"},
    {"help", 'h', {}, "show this help and exit"},
    {"version", 'V', {}, "show the version and exit"},
};

constexpr std::string_view kIntro =
    "Reads the character sheets that synthra and fateline write, or their\n"
    "JSON, and writes them in one format:\n"
    "\n";

constexpr std::string_view kClosing =
    "\n"
    "With no FILE, or when FILE is -, reads standard input. Every input is\n"
    "read before anything is written: a bad input writes nothing, reports\n"
    "the file and line on standard error and ends with status 1. An actor\n"
    "is never nameless: a blank NAME, or a file name that leaves none, is\n"
    "refused with status 2. Several characters of one input are actors\n"
    "\"NAME 1\", \"NAME 2\" and on in a module.\n";

// The help's column for an option's text.
constexpr std::size_t kHelpColumn = 21;

// Appends an option's lines of the help: its forms, then its text in the
// help's column, beside them when they leave room.
void put_option_help(std::string& out, char letter, std::string_view option,
                     std::string_view argument, std::string_view help) {
  std::string forms = std::string("  -") + letter + ", --" + std::string(option);
  if (!argument.empty()) forms += "=" + std::string(argument);
  out += forms;
  if (forms.size() + 2 <= kHelpColumn)
    out.append(kHelpColumn - forms.size(), ' ');
  else
    out += "\n" + std::string(kHelpColumn, ' ');
  for (std::size_t at = 0;;) {
    const std::size_t end = help.find('\n', at);
    out += help.substr(at, end - at);
    out += '\n';
    if (end == std::string_view::npos) break;
    out.append(kHelpColumn, ' ');
    at = end + 1;
  }
}

// "--a, --b and --c" (or "or"), of the options of `formats`.
std::string listed(const std::vector<const OutputFormat*>& formats,
                   std::string_view last) {
  std::string list;
  for (std::size_t i = 0; i < formats.size(); ++i)
    list += (i == 0 ? "" : i + 1 == formats.size() ? " " + std::string(last) + " " : ", ") +
            ("--" + std::string(formats[i]->option));
  return list;
}

std::vector<const OutputFormat*> basic_formats() {
  std::vector<const OutputFormat*> basic;
  for (const OutputFormat& f : output_formats())
    if (f.basic) basic.push_back(&f);
  return basic;
}

// Why `a` and `b` cannot both be chosen: the one later in the table, unless
// it is one of the basic formats, against all the formats before it.
std::string choose_one(const OutputFormat& a, const OutputFormat& b) {
  const OutputFormat& later = &a < &b ? b : a;
  if (later.basic) return "choose one of " + listed(basic_formats(), "and");
  std::vector<const OutputFormat*> before;
  for (const OutputFormat& f : output_formats())
    if (&f < &later && f.refines.empty()) before.push_back(&f);
  return "choose --" + std::string(later.option) + " or one of " +
         listed(before, "and");
}

// The getopt_long table of every option, and its string of letters.
struct Options {
  std::vector<option> table;
  std::string letters = ":";
};

Options all_options() {
  Options all;
  // Every name is a literal, so its bytes end in the NUL getopt_long reads to.
  auto add = [&](std::string_view name, char letter, bool argument) {
    all.table.push_back({name.data(), argument ? required_argument : no_argument,
                         nullptr, letter});
    all.letters += letter;
    if (argument) all.letters += ':';
  };
  for (const OutputFormat& f : output_formats())
    add(f.option, f.letter, !f.file.shown.empty());
  for (const OtherOption& o : kOtherOptions)
    add(o.option, o.letter, !o.argument.shown.empty());
  all.table.push_back({nullptr, 0, nullptr, 0});
  return all;
}

// The option of `letter`: its long name and its argument.
void option_of_letter(int letter, std::string_view& name, OptionArgument& argument) {
  for (const OutputFormat& f : output_formats())
    if (f.letter == letter) {
      name = f.option;
      argument = f.file;
    }
  for (const OtherOption& o : kOtherOptions)
    if (o.letter == letter) {
      name = o.option;
      argument = o.argument;
    }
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

// A name given to --name or --title: what is wrong with it, or empty.
std::string name_fault(std::string_view option, const char* name) {
  const std::string what = "--" + std::string(option);
  if (*name == '\0') return what + ": empty name";
  if (!text_fault(name).empty() || std::strchr(name, '\t') != nullptr)
    return what + ": expected one line of UTF-8 text";
  if (actor_name(name).empty()) return what + ": a name of nothing but spaces";
  if (option == "title" && module_id_of(name).empty())
    return "--title: the module's id is made of the title's letters "
           "and digits, and it has none";
  return "";
}

// The checks of the options together, once all are read; empty when they
// go together.
std::string options_fault(Request& r, const OutputFormat* chosen,
                          const OutputFormat* own_file, const char* own_name,
                          bool refining) {
  const OutputFormat* refined = nullptr;
  for (const OutputFormat& f : output_formats())
    if (!f.refines.empty()) refined = &f;
  if (own_file != nullptr && chosen != nullptr) return choose_one(*chosen, *own_file);
  if (r.title != nullptr && own_file == nullptr)
    return "--title goes with --foundry-module";
  if (own_file != nullptr && r.output != nullptr)
    return "--" + std::string(own_file->option) + " names its own file: give no -o";
  if (refining && (chosen == nullptr || chosen->option != refined->refines))
    return "option --" + std::string(refined->option) + " needs --" +
           std::string(refined->refines);
  if (own_file != nullptr) {
    chosen = own_file;
    r.output = own_name;
  }
  if (chosen == nullptr) return "choose " + listed(basic_formats(), "or");
  r.format = refining ? refined : chosen;
  if (r.inputs.empty()) r.inputs.push_back("-");
  if (r.name != nullptr && !r.format->named)
    return "--name goes with --foundry, --html or --cards";
  if (r.format->one_character && r.inputs.size() > 1)
    return std::string(kOneCharacter);
  if (r.name != nullptr && r.inputs.size() > 1)
    return "--name names the one character of one input";
  return "";
}

}  // namespace

Asked read_command_line(int argc, char** argv, Request& r, std::string& error) {
  const Options options = all_options();
  const OutputFormat* chosen = nullptr;    // by an option of no argument
  const OutputFormat* own_file = nullptr;  // by an option naming its file
  const char* own_name = nullptr;          // and that file
  bool refining = false;
  auto refuse = [&](std::string message) {
    error = std::move(message);
    return Asked::refused;
  };
  opterr = 0;
  int letter;
  while ((letter = getopt_long(argc, argv, options.letters.c_str(),
                               options.table.data(), nullptr)) != -1) {
    const OutputFormat* format = nullptr;
    for (const OutputFormat& f : output_formats())
      if (f.letter == letter) format = &f;
    if (format != nullptr && !format->refines.empty()) {
      refining = true;
    } else if (format != nullptr && !format->file.shown.empty()) {
      if (*optarg == '\0')
        return refuse("--" + std::string(format->option) + ": empty file name");
      own_file = format;
      own_name = optarg;
    } else if (format != nullptr) {
      if (chosen != nullptr && chosen != format) return refuse(choose_one(*chosen, *format));
      chosen = format;
    } else {
      switch (letter) {
        case 'o':
          if (*optarg == '\0') return refuse("-o: empty file name");
          r.output = optarg;
          break;
        case 'n':
        case 'T': {
          const std::string_view option = letter == 'n' ? "name" : "title";
          if (std::string fault = name_fault(option, optarg); !fault.empty())
            return refuse(fault);
          (letter == 'n' ? r.name : r.title) = optarg;
          break;
        }
        case 'h':
          return Asked::help;
        case 'V':
          return Asked::version;
        case ':': {  // an option that takes a value ended the command line
          std::string_view name;
          OptionArgument argument;
          option_of_letter(optopt, name, argument);
          const bool long_form =
              std::string_view(argv[optind - 1]).substr(0, 2) == "--";
          return refuse((long_form ? "option --" + std::string(name)
                                   : "option -" + std::string(1, static_cast<char>(optopt))) +
                        " needs " + std::string(argument.what));
        }
        default:
          return refuse(refused_option(options.table.data(), argv[optind - 1], optopt));
      }
    }
  }
  r.inputs.assign(argv + optind, argv + argc);
  if (std::string fault = options_fault(r, chosen, own_file, own_name, refining); !fault.empty())
    return refuse(fault);
  return Asked::run;
}

std::string help_text() {
  std::string help;
  bool first = true;
  for (const OutputFormat& f : output_formats()) {
    if (f.usage.empty()) continue;
    help += first ? "Usage: synthra-sheet " : "       synthra-sheet ";
    help += f.usage;
    help += '\n';
    first = false;
  }
  help += kIntro;
  for (const OutputFormat& f : output_formats())
    put_option_help(help, f.letter, f.option, f.file.shown, f.help);
  for (const OtherOption& o : kOtherOptions)
    put_option_help(help, o.letter, o.option, o.argument.shown, o.help);
  return help + std::string(kClosing);
}

}  // namespace sheet
