// The psychic categories a sheet's category code names ("PsyCat = cccaaa"),
// in words for a reader: each letter with the powers it opens. The printed
// page and the exports say the code so; the text sheet keeps the code.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace sheet {

struct PsychicCategory {
  char letter;
  std::span<const std::string_view> powers;  // as the skill list names them
};

namespace psychic_powers {
inline constexpr std::string_view a[] = {
    "Animals",  "Charm",         "Cure",            "Hypnological",
    "Illusion", "Mania",         "Mental",          "Mental Assault",
    "Mnemonic", "Psychic Assault", "Sensory",       "Telepathy"};
inline constexpr std::string_view b[] = {"Astral", "Precognition",
                                         "Psychometry"};
inline constexpr std::string_view c[] = {
    "Cryokinesis", "Electrokinesis", "Healing",      "Kinesis",
    "Matter Alteration", "Psychokinesis", "Pyrokinesis", "Radiokinesis",
    "Teleportation"};
inline constexpr std::string_view d[] = {"Astral Body", "Body Control",
                                         "Psychic Focus", "Transform",
                                         "Regeneration"};
}  // namespace psychic_powers

inline constexpr std::array<PsychicCategory, 4> kPsychicCategories = {{
    {'a', psychic_powers::a},
    {'b', psychic_powers::b},
    {'c', psychic_powers::c},
    {'d', psychic_powers::d},
}};

// The code of a psychic character whose PSY opened no category.
inline constexpr std::string_view kNoCategory = "zzz";

// True when the code has a form the programs write: "zzz", or the letters
// of categories, each three times ("cccaaa").
bool is_category_code(std::string_view code);

// The categories of a category code in words, in the order gained:
// "a (Animals, Charm, ...), c (Cryokinesis, ...)"; "no usable category" for
// "zzz"; the code itself, quoted, for a code of no known form.
std::string psychic_categories_in_words(std::string_view code);

}  // namespace sheet
