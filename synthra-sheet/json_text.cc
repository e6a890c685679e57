#include "json_text.h"

#include <charconv>
#include <cstdint>

namespace sheet {

namespace {

void indent(int depth, std::string& out) {
  out.append(static_cast<std::size_t>(2 * depth), ' ');
}

void write_string(const std::string& text, std::string& out) {
  out += '"';
  std::size_t plain = 0;  // the start of the bytes not yet appended
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text, plain, i - plain);
    plain = i + 1;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default: {
        constexpr char hex[] = "0123456789abcdef";
        out += "\\u00";
        out += hex[c >> 4];
        out += hex[c & 0xF];
      }
    }
  }
  out.append(text, plain, text.size() - plain);
  out += '"';
}

template <class Number>
void write_number(Number n, std::string& out) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, end);
}

}  // namespace

void write_json(const nlohmann::ordered_json& value, int depth,
                std::string& out) {
  using json = nlohmann::ordered_json;
  using value_t = json::value_t;
  switch (value.type()) {
    case value_t::object: {
      if (value.empty()) {
        out += "{}";
        return;
      }
      out += "{\n";
      bool first = true;
      for (const auto& [key, member] : value.get_ref<const json::object_t&>()) {
        if (!first) out += ",\n";
        first = false;
        indent(depth + 1, out);
        write_string(key, out);
        out += ": ";
        write_json(member, depth + 1, out);
      }
      out += '\n';
      indent(depth, out);
      out += '}';
      return;
    }
    case value_t::array: {
      if (value.empty()) {
        out += "[]";
        return;
      }
      out += "[\n";
      bool first = true;
      for (const auto& element : value.get_ref<const json::array_t&>()) {
        if (!first) out += ",\n";
        first = false;
        indent(depth + 1, out);
        write_json(element, depth + 1, out);
      }
      out += '\n';
      indent(depth, out);
      out += ']';
      return;
    }
    case value_t::string:
      write_string(value.get_ref<const std::string&>(), out);
      return;
    case value_t::number_integer:
      write_number(value.get<std::int64_t>(), out);
      return;
    case value_t::number_unsigned:
      write_number(value.get<std::uint64_t>(), out);
      return;
    default:  // null, booleans, fractions: the library's own text
      out += value.dump();
      return;
  }
}

}  // namespace sheet
