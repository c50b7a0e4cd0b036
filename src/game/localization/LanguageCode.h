// The game's ten languages. A code's value is also the position of its
// locale in the engine's locale table, and the number the global save keeps.
#pragma once
#include <array>
#include <string_view>

namespace Quibbel::Localization {

enum class LanguageCode : int {
  EN = 0,
  JA = 1,
  DE = 2,
  FR = 3,
  KO = 4,
  ES = 5,
  BR = 6,
  ZH = 7,
  RU = 8,
  LT = 9
};

inline constexpr int LanguageCount = 10;

// Every code, in value order.
inline constexpr std::array<LanguageCode, LanguageCount> AllLanguages{
    LanguageCode::EN, LanguageCode::JA, LanguageCode::DE, LanguageCode::FR, LanguageCode::KO,
    LanguageCode::ES, LanguageCode::BR, LanguageCode::ZH, LanguageCode::RU, LanguageCode::LT};

// A stored number as a code: anything out of range (a damaged save) is English.
[[nodiscard]] constexpr LanguageCode ToLanguageCode(int value) {
  return value >= 0 && value < LanguageCount ? static_cast<LanguageCode>(value) : LanguageCode::EN;
}
[[nodiscard]] constexpr bool IsLanguageCode(int value) {
  return value >= 0 && value < LanguageCount;
}

// The short name that content files are named by: "en", "ja", ..., "br", "zh".
[[nodiscard]] constexpr std::string_view FileCode(LanguageCode code) {
  constexpr std::array<std::string_view, LanguageCount> names{"en", "ja", "de", "fr", "ko",
                                                              "es", "br", "zh", "ru", "lt"};
  return names[static_cast<int>(ToLanguageCode(static_cast<int>(code)))];
}

}  // namespace Quibbel::Localization
