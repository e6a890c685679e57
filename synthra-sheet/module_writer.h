// The output of --foundry-module: every character of every input an actor
// of one Foundry VTT module, written as its zip archive once all are read.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "convert.h"
#include "foundry_module.h"

namespace sheet {

class ModuleWriter : public Writer {
 public:
  // A module titled `title` (one that module_id_of gives an id).
  explicit ModuleWriter(std::string_view title) : module_(title) {}
  // Starts the characters of the next input, named `name`: as it is when
  // the input holds one, "NAME 1", "NAME 2" and on when it holds several.
  void start_input(std::string name) override;
  void add(const Character& character, std::string_view) override;
  // Makes the archive; on a fault it writes nothing and error() says why.
  void end() override;
  std::string error() const override { return error_; }

 private:
  // Adds the input's first character, kept until a second shows whether
  // it is numbered.
  void add_first(std::string_view name);
  FoundryModule module_;
  std::string name_;
  std::unique_ptr<Character> first_;
  int count_ = 0;
  std::string error_;
};

}  // namespace sheet
