// What a crowd writes beside its members' sheets and answers, each asked
// for by an option of its own: the option parser, the help and the run all
// read the one table of them.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "character.h"
#include "member.h"

// One output of a run: told of each member in turn, then completed.
class CrowdOutput {
 public:
  virtual ~CrowdOutput() = default;
  // Adds `member`, whose sheet reads as `character`; a message naming the
  // file that could not be written, or empty.
  virtual std::string add(const Member& member, const sheet::Character& character) = 0;
  // Puts the output's files in place once every member is added; a message
  // naming the file that could not be written, or empty.
  virtual std::string finish() = 0;
};

struct OutputKind {
  const char* option;  // the long option that asks for it
  const char* help;    // its line of --help
  // Makes it for a crowd in the folder named `folder` (the current one).
  std::unique_ptr<CrowdOutput> (*make)(const std::string& folder);
};

// The file of the Foundry VTT module that --foundry writes beside the
// actor files.
inline constexpr const char* kModuleFile = "foundry-module.zip";

// The title of the crowd's module: the last name of its folder's path, so
// crowds in different folders install side by side.
std::string module_title_of(const std::string& folder);

inline constexpr std::size_t kOutputCount = 3;
extern const OutputKind kOutputs[kOutputCount];

// A file that grows as members are added and takes its name only when
// the run completes it: until then an unnamed file in the crowd's folder,
// so a cut run leaves nothing of it behind.
class GrowingFile {
 public:
  explicit GrowingFile(std::string name) : name_(std::move(name)) {}
  ~GrowingFile();
  GrowingFile(const GrowingFile&) = delete;
  GrowingFile& operator=(const GrowingFile&) = delete;
  // Appends `text`; a message when it cannot be written, or empty.
  std::string append(const std::string& text);
  // Gives the file its name, replacing nothing; a message or empty.
  std::string complete();

 private:
  std::string name_;
  std::FILE* spool_ = nullptr;
};

// Writes `text` as the file `name` in the current folder, named only once
// complete; a message naming the file when it cannot, or empty.
std::string write_whole_file(const std::string& name, const std::string& text);
