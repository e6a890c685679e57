/*
 * Appends HTML fragments to the caller's string and derives the names, ages and titles that go
 * into them. Element text passes through put_escaped, while tags, class names and the style sheet
 * are written as given. put_page_start leaves the body open for the caller's content, which
 * put_page_end must follow.
 */
#include "html_parts.h"

#include "lines.h"
#include "tables.h"

namespace sheet {

void put_escaped(std::string& out, std::string_view text) {
  // Bytes suffice for UTF-8, whose multi-byte characters contain no ASCII bytes.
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

void put_handle(std::string& out, std::string_view name) {
  out += "Handle: <span class=\"blank\">";
  put_escaped(out, name);
  out += "</span>";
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

void put_list(std::string& out, const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  out += "<ul>";
  for (const std::string& line : lines) put_text(out, "li", line);
  out += "</ul>";
}

std::string_view label_of(std::string_view label) {
  return trim_right(label.substr(0, kLabelWidth));
}

std::string_view stat_name(int i) {
  const std::string_view label = statistic[i];
  // Without a parenthesis, find gives npos and substr keeps the whole label.
  return trim_right(label.substr(0, label.find('(')));
}

std::vector<int> adjusted_stats(const Character& c) {
  std::vector<int> adjusted;
  for (int i = 0; i < kStatCount; ++i)
    if (c.stat[static_cast<std::size_t>(i)] != 0) adjusted.push_back(i);
  return adjusted;
}

int age_of(const Character& c) {
  // Year k is lived at kFirstAge + k, so after three years the age is kFirstAge + 3.
  return kFirstAge + static_cast<int>(c.history.size());
}

std::string page_title(std::string_view what, std::span<const std::string> names) {
  std::string title(what);
  // Changes to a comma only once a name is written, so an empty first name leaves no stray comma.
  std::string_view separator = ": ";
  for (const std::string& name : names) {
    if (name.empty()) continue;
    title += separator;
    title += name;
    separator = ", ";
  }
  return title;
}

void put_page_start(std::string& out, std::string_view title,
                    std::string_view style) {
  out += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<title>";
  put_escaped(out, title);
  out += "</title>\n<style>";
  // Unescaped because a style element is raw text: a selector's > written as a character reference
  // would not be decoded.
  out += style;
  out += "</style>\n</head>\n<body>\n";
}

void put_page_end(std::string& out) { out += "</body>\n</html>\n"; }

}  // namespace sheet
