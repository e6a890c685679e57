/*
 * Checks category codes and spells them out, both in steps of three characters, the check coming
 * first so that the wording can rely on the form.
 */
#include "psychic_categories.h"

namespace sheet {

namespace {

// The category of a letter, or null.
const PsychicCategory* category_of(char letter) {
  for (const PsychicCategory& category : kPsychicCategories)
    if (category.letter == letter) return &category;
  return nullptr;
}

}  // namespace

bool is_category_code(std::string_view code) {
  // Tested first because 'z' has no entry in the table and would fail below.
  if (code == kNoCategory) return true;
  // Each category stands as its letter three times.
  if (code.empty() || code.size() % 3 != 0) return false;
  // "cccaaa" passes with "ccc" at 0 and "aaa" at 3; "ccaaac" fails at 0.
  for (std::size_t i = 0; i < code.size(); i += 3)
    if (category_of(code[i]) == nullptr ||
        code.substr(i, 3) != std::string(3, code[i]))
      return false;
  return true;
}

std::string psychic_categories_in_words(std::string_view code) {
  if (code == kNoCategory) return "no usable category";
  if (!is_category_code(code)) return "\"" + std::string(code) + "\"";
  std::string words;
  for (std::size_t i = 0; i < code.size(); i += 3) {
    // Not null here: is_category_code has found this letter in the table.
    const PsychicCategory* category = category_of(code[i]);
    if (!words.empty()) words += ", ";
    words += code[i];
    words += " (";
    for (std::size_t p = 0; p < category->powers.size(); ++p) {
      if (p > 0) words += ", ";
      words += category->powers[p];
    }
    words += ")";
  }
  return words;
}

}  // namespace sheet
