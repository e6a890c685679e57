// Fuzz target for synthra-sheet's JSON tokenizer: any bytes as one value
// (a text, a number, true, false or null, perhaps after white space) and
// nothing after it. The tokenizer must take exactly what nlohmann-json
// takes, read a text as the same bytes and a whole number as the same
// value, and refuse with one message line. A UTF-8 byte-order mark at the
// start is taken off before the tokenizer reads, as synthra-sheet takes it
// off, and nlohmann-json skips one there too.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "json_pull.h"

namespace {

void check(bool promise, const char* what) {
  if (!promise) {
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::string read = input;
  if (read.starts_with("\xEF\xBB\xBF")) read.erase(0, 3);
  std::FILE* stream = fmemopen(read.data(), read.size(), "r");
  if (stream == nullptr) return 0;
  sheet::JsonPull in(stream);
  using Kind = sheet::JsonPull::Kind;
  const Kind kind = in.peek();
  if (kind == Kind::object || kind == Kind::array) {
    std::fclose(stream);
    return 0;
  }
  bool ok = false, claims = true;
  std::string text;
  sheet::JsonPull::Number number;
  bool truth = false;
  switch (kind) {
    case Kind::string: {
      bool longer = false;
      ok = in.text(text, read.size() + 1, longer) && in.at_end();
      check(!longer, "a text is kept whole when room is given");
      break;
    }
    case Kind::number:
      ok = in.number(number) && in.at_end();
      // Beyond 64 bits or a double the two readers may part; no claim.
      claims = !ok || number.is != sheet::JsonPull::Number::Is::out_of_range;
      break;
    case Kind::boolean:
      ok = in.boolean(truth) && in.at_end();
      break;
    case Kind::null:
      ok = in.null() && in.at_end();
      break;
    default:
      break;
  }
  std::fclose(stream);
  check(ok == in.error().empty(), "a refusal has one message, a good read none");
  check(in.error().find('\n') == std::string::npos, "the message is one line");
  // nlohmann-json takes a NUL byte for the end of its input, and so would
  // take what stands before one alone; no claim.
  if (!claims || input.find('\0') != std::string::npos) return 0;
  const nlohmann::json j = nlohmann::json::parse(input, nullptr, false);
  check(ok == !j.is_discarded(), "taken exactly when nlohmann-json takes it");
  if (!ok) return 0;
  if (kind == Kind::string)
    check(j.is_string() && j.get<std::string>() == text, "a text reads as the same bytes");
  if (kind == Kind::number && number.is == sheet::JsonPull::Number::Is::integer)
    check(j.is_number_integer() ? j.get<std::int64_t>() == number.value
                                : j.get<double>() == static_cast<double>(number.value),
          "a whole number reads as the same value");
  if (kind == Kind::boolean) check(j.is_boolean() && j.get<bool>() == truth, "the same truth");
  return 0;
}
