// synthra-crowd: makes a crowd of characters for a game master in one
// command, each played by the automatic player at a clock of its own, each
// named, and each replayable exactly from the answers file beside it.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "console.h"
#include "convert.h"
#include "foundry_module.h"
#include "member.h"
#include "names.h"
#include "options.h"
#include "outputs.h"
#include "replace_file.h"
#include "role_names.h"
#include "tables.h"

namespace {

// The folder a crowd fills: made when missing, and never one that holds
// anything already, so no file of the crowd ever replaces another.
std::string make_folder(const std::string& folder) {
  if (mkdir(folder.c_str(), 0777) == 0) return {};
  if (errno != EEXIST) return "cannot make " + folder + ": " + std::strerror(errno);
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return "cannot use " + folder + ": " + std::strerror(errno);
  bool empty = true;
  while (const dirent* entry = readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
      empty = false;
      break;
    }
  }
  closedir(dir);
  if (!empty) return folder + " holds files already: a crowd goes into a new or empty folder";
  return {};
}

// The names of the members, from --names: every file they give must be a
// file of its own in the folder.
std::vector<std::string> given_names(const CrowdOptions& options) {
  std::FILE* stream = std::fopen(options.names_file.c_str(), "r");
  if (stream == nullptr) {
    fail_run((options.names_file + ": " + std::strerror(errno)).c_str());
  }
  std::vector<std::string> names;
  std::string error;
  const bool read = read_names(stream, options.count, names, error);
  std::fclose(stream);
  if (!read) fail_run((options.names_file + ": " + error).c_str());
  std::unordered_set<std::string> files = {"crowd.tsv", "cards.html", "crowd.json",
                                           kModuleFile};
  auto taken = [&](const std::string& name) {
    fail_run((options.names_file + ": the name " + name +
              " gives a file name the crowd already uses").c_str());
  };
  for (const std::string& name : names) {
    if (!files.insert(file_of(name)).second) taken(name);
  }
  // A member's own files, FILE.answers and the like, are no other's FILE.
  for (const std::string& name : names) {
    for (const char* ending : {".answers", ".foundry.json"}) {
      if (files.count(file_of(name) + ending) != 0) taken(name);
    }
  }
  return names;
}

// The member's line of crowd.tsv.
std::string listed(const Member& member, CrowdProgram program) {
  const bool synthra = program == CrowdProgram::synthra;
  return member.name + '\t' + (synthra ? "synthra" : "fateline") + '\t' +
         std::to_string(member.clock) + '\t' + std::to_string(member.age) + '\t' +
         (synthra ? role_in_one_line(roles[member.role]) : std::string()) + '\t' +
         member.file + '\n';
}

// The member's sheet as synthra-sheet reads it.
sheet::Character read_sheet(const Member& member) {
  sheet::Character character;
  std::FILE* stream = std::fopen(member.file.c_str(), "r");
  std::string error;
  if (stream == nullptr) fail_run(("cannot read " + member.file + ": " + std::strerror(errno)).c_str());
  const bool read = sheet::read_input(
      stream, member.file, [&](const sheet::Character& c) { character = c; }, error);
  std::fclose(stream);
  if (!read) fail_run(("cannot read " + error).c_str());
  return character;
}

// Ends the run when a file of the crowd could not be written.
void check(const std::string& folder, const std::string& error) {
  if (!error.empty()) fail_run(("cannot write " + folder + "/" + error).c_str());
}

// Flushes every file of the crowd's folder to the disk.
void sync_folder(const std::string& folder) {
  const int fd = open(".", O_RDONLY | O_DIRECTORY);
  if (fd < 0 || syncfs(fd) != 0) {
    fail_run(("cannot flush " + folder + " to the disk: " + std::strerror(errno)).c_str());
  }
  close(fd);
}

// The count of members made, on a terminal only: one line, written over
// as the count grows, the cursor left at its start so that a message that
// ends the run is not written after it.
void show_progress(int made, int count) {
  static const bool terminal = isatty(2) == 1;
  if (!terminal || (made % 16 != 0 && made != count)) return;
  std::fprintf(stderr, "synthra-crowd: %d/%d members%c", made, count,
               made == count ? '\n' : '\r');
}

}  // namespace

int main(int argc, char** argv) {
  console_start("synthra-crowd");
  CrowdOptions options;
  switch (parse_options(argc, argv, options)) {
    case Parsed::run:
      break;
    case Parsed::done:
      return console_finish();
    case Parsed::usage_error:
      return 2;
  }
  const long long clock =
      options.clock >= 0 ? options.clock : static_cast<long long>(std::time(nullptr));
  const std::string folder =
      options.folder.empty() ? "crowd-" + std::to_string(clock) : options.folder;
  const std::vector<std::string> names =
      options.names_file.empty() ? std::vector<std::string>() : given_names(options);

  for (const std::string& asked : options.outputs) {
    if (asked == "foundry" && sheet::module_id_of(module_title_of(folder)).empty()) {
      fail_run(("the folder " + folder + " gives the Foundry VTT module no id: "
                "name it with a letter or digit").c_str());
    }
  }
  const std::string made = make_folder(folder);
  if (!made.empty()) fail_run(made.c_str());
  if (chdir(folder.c_str()) != 0) {
    fail_run(("cannot use " + folder + ": " + std::strerror(errno)).c_str());
  }
  // One flush of the whole folder at the end, not one a file.
  defer_disk_sync();
  std::vector<std::unique_ptr<CrowdOutput>> outputs;
  for (const OutputKind& kind : kOutputs) {
    for (const std::string& asked : options.outputs) {
      if (asked == kind.option) outputs.push_back(kind.make(folder));
    }
  }
  GrowingFile list("crowd.tsv");
  check(folder, list.append("name\tprogram\tclock\tage\trole\tfile\n"));

  const PlayerBrief brief{options.natures, options.youngest, options.oldest,
                          options.roles, {}};
  HandleDraw handles;
  for (int i = 0; i < options.count; ++i) {
    Member member;
    member.clock = clock + i;
    member.name = names.empty() ? handles.next(member.clock)
                                : names[static_cast<std::size_t>(i)];
    member.file = file_of(member.name);
    play_member(options.program, brief, member);
    check(folder, write_whole_file(member.file + ".answers", member.answers));
    if (!outputs.empty()) {
      const sheet::Character character = read_sheet(member);
      for (const auto& output : outputs) check(folder, output->add(member, character));
    }
    check(folder, list.append(listed(member, options.program)));
    show_progress(i + 1, options.count);
  }
  for (const auto& output : outputs) check(folder, output->finish());
  // The list takes its name last, once every member it lists is on disk.
  sync_folder(folder);
  check(folder, list.complete());
  sync_folder(folder);
  // A crowd writes nothing on standard output, closed or not.
  return 0;
}
