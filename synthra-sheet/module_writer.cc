/*
 * Holds back each input's first character until a second arrives or the input is over, since only
 * then is its name known.
 */
#include "module_writer.h"

#include <utility>

#include "zip_archive.h"

namespace sheet {

void ModuleWriter::add_first(std::string_view name) {
  if (!first_) return;
  module_.add(*first_, name);
  first_.reset();
}

void ModuleWriter::start_input(std::string name) {
  // Flushes the previous input's lone character, so it must run before name_ is replaced.
  add_first(name_);
  name_ = std::move(name);
  count_ = 0;
}

void ModuleWriter::add(const Character& character, std::string_view) {
  if (++count_ == 1) {
    first_ = std::make_unique<Character>(character);
    return;
  }
  add_first(name_ + " 1");
  module_.add(character, name_ + " " + std::to_string(count_));
}

void ModuleWriter::end() {
  add_first(name_);
  std::string bytes;
  if (zip_archive(module_.files(), bytes, error_)) buffer_ = std::move(bytes);
}

}  // namespace sheet
