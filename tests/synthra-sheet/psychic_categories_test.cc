// The psychic categories in words name the powers synthra's skill list
// holds for each letter of the category code.
#include "psychic_categories.h"

#include <gtest/gtest.h>

#include <string>

#include "lines.h"
#include "psychic.h"
#include "skill_tables.h"

namespace {

// The table of categories in words is compared, entry by entry, with the blocks of synthra's skill
// list that the category letters point to, and the function that spells out a code is then checked
// on sample codes.
TEST(PsychicCategories, EachLetterNamesThePowersOfItsBlockInTheSkillList) {
  // An assertion, because the loop uses one index for both tables.
  ASSERT_EQ(sheet::kPsychicCategories.size(), std::size(kPsyCategories));
  for (std::size_t i = 0; i < std::size(kPsyCategories); ++i) {
    const PsyCategory& block = kPsyCategories[i];
    const sheet::PsychicCategory& words = sheet::kPsychicCategories[i];
    SCOPED_TRACE(block.letter);
    EXPECT_EQ(words.letter, block.letter);
    ASSERT_EQ(words.powers.size(), static_cast<std::size_t>(block.count));
    for (int k = 0; k < block.count; ++k) {
      // An entry starts with a tag of fixed width and may be padded at its end. Both are cut off
      // before the names are compared.
      const std::string_view entry = short_skills[block.first + k];
      EXPECT_EQ(sheet::trim_right(entry.substr(sheet::kTagWidth)),
                words.powers[static_cast<std::size_t>(k)]);
    }
  }
}

TEST(PsychicCategories, ACodeReadsAsItsCategoriesInTheOrderGained) {
  const struct {
    const char* code;
    std::string words;
  } cases[] = {
      {"bbb", "b (Astral, Precognition, Psychometry)"},
      {"dddbbb",
       "d (Astral Body, Body Control, Psychic Focus, Transform, Regeneration), "
       "b (Astral, Precognition, Psychometry)"},
      {"zzz", "no usable category"},
      {"abc", "\"abc\""},
      {"aaax", "\"aaax\""},
      {"aa", "\"aa\""},
      {"eee", "\"eee\""},
      {"", "\"\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sheet::psychic_categories_in_words(c.code), c.words) << c.code;
    // A code of a known form is one the programs write, so a sheet's last
    // line that holds one is whole.
    EXPECT_EQ(sheet::is_category_code(c.code), c.words.front() != '"') << c.code;
  }
  const std::string all = sheet::psychic_categories_in_words(kAllCategories);
  EXPECT_EQ(all.rfind("a (Animals, Charm, Cure, ", 0), 0u) << all;
  EXPECT_NE(all.find("), c (Cryokinesis, "), std::string::npos) << all;
}

}  // namespace
