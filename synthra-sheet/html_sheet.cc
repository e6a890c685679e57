#include "html_sheet.h"

namespace sheet {

void write_html_start(std::string& out) { out += "<!DOCTYPE html>\n"; }
void write_html_sheet(const Character&, int, std::string&) {}
void write_html_end(std::string&) {}
void put_escaped(std::string& out, std::string_view text) { out += text; }

}  // namespace sheet
