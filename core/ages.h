// The ages a character may have: the history runs one year from the first
// age up to the character's age.
#pragma once

#include <string_view>

inline constexpr int kFirstAge = 16;  // the age of the history's first year
inline constexpr int kLastAge = 28;   // the oldest character

// True when the text states the age range as its messages do:
// "16 <= age <= 28", with the first and last ages.
constexpr bool states_age_range(std::string_view text) {
  constexpr std::string_view kMiddle = " <= age <= ";
  const std::size_t at = text.find(kMiddle);
  if (at == std::string_view::npos) return false;
  auto number_ending = [&](std::size_t end) {
    int value = 0, scale = 1;
    for (std::size_t i = end; i > 0 && text[i - 1] >= '0' && text[i - 1] <= '9';
         --i, scale *= 10)
      value += (text[i - 1] - '0') * scale;
    return value;
  };
  auto number_from = [&](std::size_t from) {
    int value = 0;
    for (std::size_t i = from; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
      value = value * 10 + (text[i] - '0');
    return value;
  };
  return number_ending(at) == kFirstAge &&
         number_from(at + kMiddle.size()) == kLastAge;
}
