// synthra-sheet: converts the sheets synthra and fateline write to JSON,
// back to the exact sheet text, to one printable HTML page of sheets or of
// cards, or to an actor file that Foundry VTT imports, or a module that
// brings many actors into it at once.
//
// Every input is read whole before anything is written: the output goes to
// a copy (beside FILE with -o, in the temporary folder for standard output)
// that is handed over only once every input has been read without fault.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "command_line.h"
#include "console.h"
#include "convert.h"
#include "foundry_actor.h"
#include "replace_file.h"
#include "shown_text.h"
#include "version.h"

namespace {

using sheet::shown_name;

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
bool copy_to_standard_output(std::FILE* spool) {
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

// Where the run's output goes: a copy beside the -o file, put in place
// once complete, or a spool in the temporary folder, then copied to
// standard output.
struct Output {
  const char* file = nullptr;  // null for standard output
  std::string shown;           // as messages name it
  ReplacingFile replacing;
  std::FILE* stream = nullptr;
};

// Opens the output's copy; an error message when it cannot.
std::string open_output(Output& out, const char* file) {
  out.file = file;
  out.shown = file != nullptr ? shown_name(file) : "the output";
  if (file != nullptr) {
    if (!open_replacing(out.replacing, file))
      return "cannot write " + out.shown + ": " + std::strerror(errno);
    out.stream = out.replacing.file;
  } else if ((out.stream = spool_file()) == nullptr) {
    const std::string reason = std::strerror(errno);
    return "cannot make a temporary file in " + shown_name(temporary_folder()) +
           ": " + reason;
  }
  return "";
}

// Drops the output's copy: nothing of the run is written.
void discard(Output& out) {
  if (out.file != nullptr)
    abandon_replacing(out.replacing);
  else
    std::fclose(out.stream);
}

// Hands the complete output over: the file put in place, or the spool
// copied to standard output; the run's exit status.
int hand_over(Output& out) {
  if (out.file != nullptr)
    return commit_replacing(out.replacing)
               ? 0
               : fail("cannot write " + out.shown + ": " + std::strerror(errno));
  const bool handed = copy_to_standard_output(out.stream);
  std::fclose(out.stream);
  return handed ? console_finish() : fail("cannot write standard output");
}

// An actor's name: --name, the input's file name, or for standard input
// "Unnamed"; never a blank one.
std::string actor_name_of(const sheet::Request& request, const std::string& input) {
  return request.name != nullptr ? sheet::actor_name(request.name)
         : input == "-"          ? std::string(sheet::kUnnamedActor)
                                 : sheet::actor_name_of_file(input);
}

// The first fault of a run's inputs: a message, and whether it is a usage
// error.
struct Fault {
  std::string message;
  bool usage = false;
};

// Reads every input, in turn, into the writer, moving what it writes to
// the output as it grows; the first fault, if any.
Fault read_inputs(const sheet::Request& request, sheet::Writer& writer,
                  Output& out, bool& written) {
  int characters = 0;
  for (const std::string& name : request.inputs) {
    const std::string shown = name == "-" ? "standard input" : shown_name(name);
    // A printed character is named as its actor file would be; one read
    // from standard input keeps a blank to write its name on.
    const std::string printed_name = name == "-" && request.name == nullptr
                                         ? std::string()
                                         : actor_name_of(request, name);
    writer.start_input(actor_name_of(request, name));
    std::string error;
    std::FILE* stream = open_input(name, shown, error);
    if (stream == nullptr) return {error};
    const bool read = sheet::read_input(
        stream, shown,
        [&](const sheet::Character& c) {
          // An actor file past its one character is never written.
          if (++characters > 1 && request.format->one_character) return;
          writer.add(c, printed_name);
          if (writer.pending().size() >= (1 << 16)) {
            written = written && put(out.stream, writer.pending());
            writer.clear_pending();
          }
        },
        error, [&] { writer.hold_array(); });
    if (stream != stdin) std::fclose(stream);
    if (!read) return {error};
  }
  if (request.format->one_character && characters > 1)
    return {std::string(sheet::kOneCharacter), true};
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  // Held open first, so that no file of the run takes a closed stream's
  // descriptor and the run's output goes nowhere.
  console_start("synthra-sheet");
  sheet::Request request;
  std::string error;
  switch (sheet::read_command_line(argc, argv, request, error)) {
    case sheet::Asked::help:
      std::fputs(sheet::help_text().c_str(), stdout);
      return console_finish();
    case sheet::Asked::version:
      std::printf("synthra-sheet %s\n", synthra_version);
      return console_finish();
    case sheet::Asked::refused:
      return usage_error(error);
    case sheet::Asked::run:
      break;
  }
  if (request.format->actors)
    for (const std::string& input : request.inputs)
      if (actor_name_of(request, input).empty())
        return usage_error(shown_name(input) +
                           ": the file's name leaves its actor no name; give "
                           "one with --name or rename the file");

  Output out;
  if (std::string fault = open_output(out, request.output); !fault.empty())
    return fail(fault);
  const std::unique_ptr<sheet::Writer> writer = request.format->make(
      {request.inputs.size() > 1, actor_name_of(request, request.inputs[0]),
       request.title != nullptr ? std::string_view(request.title) : ""});
  bool written = true;
  Fault fault = read_inputs(request, *writer, out, written);
  if (fault.message.empty()) {
    writer->end();
    fault.message = writer->error();
  }
  if (!fault.message.empty()) {
    discard(out);
    return fault.usage ? usage_error(fault.message) : fail(fault.message);
  }
  written = written && put(out.stream, writer->pending());
  if (!written) {
    const std::string reason = std::strerror(errno);
    discard(out);
    return fail("cannot write " + out.shown + ": " + reason);
  }
  return hand_over(out);
}
