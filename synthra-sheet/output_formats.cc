/*
 * Keeps the output formats in one constant table, found by long option. Each entry carries its own
 * factory, so choosing a format and making its Writer need no switch: the entry's make is called
 * with the run's settings.
 */
#include "output_formats.h"

#include "module_writer.h"

namespace sheet {

namespace {

// Each instantiation is a plain function, so its address fits OutputFormat::make while the format
// stays fixed at compile time.
template <Format format>
std::unique_ptr<Writer> sheet_writer(const WriterSettings& settings) {
  return make_writer(format, settings.several, settings.name);
}

std::unique_ptr<Writer> module_writer(const WriterSettings& settings) {
  return std::make_unique<ModuleWriter>(settings.title.empty() ? kDefaultModuleTitle
                                                               : settings.title);
}

// Filled by position, so values must follow the order of OutputFormat's fields. The four flags are
// basic, named, actors and one_character: cards, with false, true, false, false, is only named.
constexpr OutputFormat kFormats[] = {
    {"json", 'j', {}, "--json|--text|--html [-o FILE] [FILE...]",
     "one JSON object per character (an array for several)", "", true, false,
     false, false, sheet_writer<Format::json>},
    {"text", 't', {}, "", "the sheet text, exactly as the program wrote it", "",
     true, false, false, false, sheet_writer<Format::text>},
    {"html", 'H', {}, "", "one printable HTML page, a sheet per character", "",
     true, true, false, false, sheet_writer<Format::html>},
    {"cards", 'c', {}, "--html --cards [--name NAME] [-o FILE] [FILE...]",
     "with --html: a compact card per character, several\n"
     "to a printed page, for the game master's table",
     "html", false, true, false, false, sheet_writer<Format::cards>},
    {"foundry", 'F', {}, "--foundry [--name NAME] [-o FILE] [FILE]",
     "an actor file for Foundry VTT (cyberpunk2020), of\n"
     "the one character of one input",
     "", false, true, true, true, sheet_writer<Format::foundry>},
    {"foundry-module", 'M', {"OUT.zip", "a file name"},
     "--foundry-module OUT.zip [--title TEXT] [FILE...]",
     "a Foundry VTT module of every character of every\n"
     "input, an actor each in one compendium, as a zip",
     "", false, true, true, false, module_writer},
};

}  // namespace

std::span<const OutputFormat> output_formats() { return kFormats; }

// Compares whole names, so "foundry" does not find "foundry-module". The pointer is into the
// static table and needs no freeing.
const OutputFormat* format_of_option(std::string_view option) {
  for (const OutputFormat& format : kFormats)
    if (format.option == option) return &format;
  return nullptr;
}

}  // namespace sheet
