#include "html_parts.h"

#include "lines.h"
#include "tables.h"

namespace sheet {

void put_escaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
}

void put_text(std::string& out, std::string_view tag, std::string_view text,
              std::string_view cls) {
  out += '<';
  out += tag;
  if (!cls.empty()) {
    out += " class=\"";
    out += cls;
    out += '"';
  }
  out += '>';
  put_escaped(out, text);
  out += "</";
  out += tag;
  out += ">";
}

void put_number(std::string& out, std::string_view tag, long number,
                std::string_view cls) {
  put_text(out, tag, std::to_string(number), cls);
}

std::string_view label_of(std::string_view label) {
  return trim_right(label.substr(0, kLabelWidth));
}

std::string_view stat_name(int i) {
  const std::string_view label = statistic[i];
  return trim_right(label.substr(0, label.find('(')));
}

std::vector<int> adjusted_stats(const Character& c) {
  std::vector<int> adjusted;
  for (int i = 0; i < kStatCount; ++i)
    if (c.stat[static_cast<std::size_t>(i)] != 0) adjusted.push_back(i);
  return adjusted;
}

}  // namespace sheet
