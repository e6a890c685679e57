#include "json_fields.h"

namespace sheet {

std::string heading_fault(std::string_view heading) {
  return heading.empty() ? "a heading that is not empty" : "";
}

// An event line is not empty, which would end the year, and is not the
// first line of the person met.
std::string event_fault(std::string_view line) {
  std::string unused;
  if (line.empty()) return "a line that is not empty";
  if (match(kSex, line, unused))
    return "a line that does not begin " + describe(Form{kSex.before}) +
           ", as the person met does";
  return "";
}

}  // namespace sheet
