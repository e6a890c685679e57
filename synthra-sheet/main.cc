// synthra-sheet: converts the sheets synthra and fateline write to JSON,
// back to the exact sheet text, or to one printable HTML page.
//
// Every input is read whole before anything is written: the output goes to
// a copy (beside FILE with -o, in the temporary folder for standard output)
// that is handed over only once every input has been read without fault.
#include <getopt.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "convert.h"
#include "replace_file.h"
#include "version.h"

namespace {

const char* const kUsage =
    "Usage: synthra-sheet --json|--text|--html [-o FILE] [FILE...]\n";

const char* const kHelp =
    "Reads the character sheets that synthra and fateline write, or their\n"
    "JSON, and writes them in one format:\n"
    "\n"
    "  -j, --json         one JSON object per character (an array for several)\n"
    "  -t, --text         the sheet text, exactly as the program wrote it\n"
    "  -H, --html         one printable HTML page, a sheet per character\n"
    "  -o, --output=FILE  write to FILE, replaced only once complete\n"
    "  -h, --help         show this help and exit\n"
    "  -V, --version      show the version and exit\n"
    "\n"
    "With no FILE, or when FILE is -, reads standard input. Every input is\n"
    "read before anything is written: a bad input writes nothing, reports\n"
    "the file and line on standard error and ends with status 1.\n";

int usage_error(const std::string& what) {
  std::fprintf(stderr, "synthra-sheet: %s\n%s", what.c_str(), kUsage);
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

// A file in the temporary folder that nobody else can see.
std::FILE* spool_file() {
  const char* dir = std::getenv("TMPDIR");
  std::string path = std::string(dir != nullptr && *dir ? dir : "/tmp") +
                     "/synthra-sheet.XXXXXX";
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

// Opens an input; null with `error` set when it cannot be read.
std::FILE* open_input(const std::string& name, std::string& error) {
  std::FILE* stream = name == "-" ? stdin : std::fopen(name.c_str(), "r");
  if (stream == nullptr) {
    error = name + ": " + std::strerror(errno);
    return nullptr;
  }
  struct stat st;
  if (fstat(fileno(stream), &st) == 0 && S_ISDIR(st.st_mode)) {
    if (stream != stdin) std::fclose(stream);
    error = name + ": a folder, not a sheet";
    return nullptr;
  }
  return stream;
}

}  // namespace

int main(int argc, char** argv) {
  const option options[] = {
      {"json", no_argument, nullptr, 'j'},
      {"text", no_argument, nullptr, 't'},
      {"html", no_argument, nullptr, 'H'},
      {"output", required_argument, nullptr, 'o'},
      {"help", no_argument, nullptr, 'h'},
      {"version", no_argument, nullptr, 'V'},
      {nullptr, 0, nullptr, 0},
  };
  std::optional<sheet::Format> format;
  const char* output = nullptr;
  opterr = 0;
  int option;
  while ((option = getopt_long(argc, argv, ":jtHo:hV", options, nullptr)) !=
         -1) {
    switch (option) {
      case 'j':
      case 't':
      case 'H': {
        const sheet::Format chosen = option == 'j'   ? sheet::Format::json
                                     : option == 't' ? sheet::Format::text
                                                     : sheet::Format::html;
        if (format && *format != chosen)
          return usage_error("choose one of --json, --text and --html");
        format = chosen;
        break;
      }
      case 'o':
        output = optarg;
        break;
      case 'h':
        std::fputs(kUsage, stdout);
        std::fputs(kHelp, stdout);
        return std::fflush(stdout) == 0 && !std::ferror(stdout)
                   ? 0
                   : fail("cannot write standard output");
      case 'V':
        std::printf("synthra-sheet %s\n", synthra_version);
        return std::fflush(stdout) == 0 && !std::ferror(stdout)
                   ? 0
                   : fail("cannot write standard output");
      case ':':
        return usage_error(std::string("option ") + argv[optind - 1] +
                           " needs a file name");
      default:
        return usage_error(std::string("unknown option ") + argv[optind - 1]);
    }
  }
  if (!format) return usage_error("choose --json, --text or --html");
  std::vector<std::string> inputs(argv + optind, argv + argc);
  if (inputs.empty()) inputs.push_back("-");

  ReplacingFile replacing;
  std::FILE* out = nullptr;
  if (output != nullptr) {
    if (!open_replacing(replacing, output))
      return fail(std::string("cannot write ") + output + ": " +
                  std::strerror(errno));
    out = replacing.file;
  } else if ((out = spool_file()) == nullptr) {
    return fail(std::string("cannot make a temporary file: ") +
                std::strerror(errno));
  }
  auto give_up = [&](const std::string& message) {
    if (output != nullptr) {
      abandon_replacing(replacing);
    } else {
      std::fclose(out);
    }
    return fail(message);
  };

  const auto writer = sheet::make_writer(*format, inputs.size() > 1);
  bool written = true;
  // Moves what the writer holds to the output.
  auto write_pending = [&] {
    written = written && put(out, writer->pending());
    writer->clear_pending();
  };
  for (const std::string& name : inputs) {
    std::string error;
    std::FILE* stream = open_input(name, error);
    if (stream == nullptr) return give_up(error);
    const bool read = sheet::read_input(
        stream, name == "-" ? "standard input" : name,
        [&](const sheet::Character& c) {
          writer->add(c);
          if (writer->pending().size() >= (1 << 16)) write_pending();
        },
        error, [&] { writer->hold_array(); });
    if (stream != stdin) std::fclose(stream);
    if (!read) return give_up(error);
  }
  writer->end();
  write_pending();
  if (!written) {
    const std::string reason = std::strerror(errno);
    return give_up("cannot write " +
                   std::string(output != nullptr ? output : "the output") +
                   ": " + reason);
  }
  if (output != nullptr) {
    if (!commit_replacing(replacing))
      return fail(std::string("cannot write ") + output + ": " +
                  std::strerror(errno));
    return 0;
  }
  const bool handed = hand_over(out);
  std::fclose(out);
  return handed ? 0 : fail("cannot write standard output");
}
