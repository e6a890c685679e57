/*
 * Turns names into file names, refuses names that cannot serve as one, and supplies a crowd's
 * names from the handle table or from a stream. Names from a stream are compared by the result of
 * file_of, since that is what must be distinct in the folder. HandleDraw keeps its state between
 * calls, so its handles depend on the order of the clocks it is given as well as on their values.
 */
#include "names.h"

#include <set>

#include "handles.h"
#include "line_reader.h"
#include "player_dice.h"

namespace {

// A name's files have room for the longest ending the crowd gives them
// within a file system's 255 bytes.
constexpr std::size_t kMostFileBytes = 200;

// A carriage return counts as blank, so lines ending in CR LF give the same names as plain ones.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string file_of(std::string_view name) {
  std::string file(name);
  for (char& c : file) {
    if (c == ' ') c = '-';
  }
  return file;
}

std::string name_fault(std::string_view name) {
  const std::string_view fault = sheet::text_fault(name);
  if (!fault.empty()) return std::string(fault);
  if (name.find('\t') != std::string_view::npos) return "a tab in a name";
  const std::string file = file_of(name);
  if (file.find('/') != std::string::npos) return "a slash in a name";
  if (file == "." || file == "..") return "a name that names a folder";
  if (file.size() < 2) return "a name shorter than 2 characters";
  if (file.size() > kMostFileBytes) return "a name longer than 200 bytes";
  return {};
}

std::string HandleDraw::next(long long clock) {
  if (used_.empty()) used_.assign(kHandlePairs, false);
  // Clearing the table here guarantees the search below a free pair to stop at.
  if (used_count_ == kHandlePairs) {
    used_.assign(kHandlePairs, false);
    used_count_ = 0;
    ++round_;
  }
  // The clock's first draw of the player's generator, so neighbouring
  // seconds pick pairs far apart.
  PlayerDice dice(static_cast<uint64_t>(clock));
  // If the clock picks pair 7 while 7 and 8 are taken, the member gets pair 9; past the last pair
  // the search goes on from 0.
  int pair = static_cast<int>(dice.next() % kHandlePairs);
  while (used_[static_cast<std::size_t>(pair)]) pair = (pair + 1) % kHandlePairs;
  used_[static_cast<std::size_t>(pair)] = true;
  ++used_count_;
  std::string handle = handle_of_pair(pair);
  if (round_ > 1) handle += " " + std::to_string(round_);
  return handle;
}

bool read_names(std::FILE* stream, int count, std::vector<std::string>& names,
                std::string& error) {
  // Holds file names, not names: "Red Fox" and "Red-Fox" would share one sheet, so the second is
  // refused.
  std::set<std::string> files;
  std::string line;
  long number = 0;
  int c = 0;
  while (static_cast<int>(names.size()) < count && c != EOF) {
    line.clear();
    while ((c = std::getc(stream)) != EOF && c != '\n') line.push_back(static_cast<char>(c));
    // A last line without a line feed still counts; reading stops here when nothing stood before
    // the end.
    if (c == EOF && line.empty()) break;
    ++number;
    const std::string_view name = trimmed(line);
    if (name.empty()) continue;
    const std::string fault = name_fault(name);
    if (!fault.empty()) {
      error = "line " + std::to_string(number) + ": " + fault;
      return false;
    }
    if (!files.insert(file_of(name)).second) {
      error = "line " + std::to_string(number) + ": a name given twice";
      return false;
    }
    names.emplace_back(name);
  }
  if (std::ferror(stream)) {
    error = "cannot be read";
    return false;
  }
  if (static_cast<int>(names.size()) < count) {
    error = "holds " + std::to_string(names.size()) + " names for a crowd of " +
            std::to_string(count);
    return false;
  }
  return true;
}
