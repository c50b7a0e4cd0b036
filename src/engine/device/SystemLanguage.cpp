/*
 * Turns a locale name into one of the engine's languages. The name is lowercased and its
 * separators unified, then cut into a language code and the rest. Only Chinese looks at the rest,
 * to choose the script; other codes go through a table, and what the table lacks becomes Unknown.
 */
#include "engine/device/SystemLanguage.h"

#include <algorithm>
#include <string>
#include <utility>

namespace engine {

SystemLanguage LanguageOfLocale(std::string_view locale) {
  std::string lower(locale);
  // Only A to Z are changed, by adding 32, so the result does not depend on the process's C locale
  // and other bytes stay as they are.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  std::replace(lower.begin(), lower.end(), '_', '-');
  // "pt_BR.UTF-8" has become "pt-br.utf-8" here: end is 2, the language "pt" and the rest
  // "-br.utf-8". Without a separator the whole name is the language and the rest is empty.
  auto end = lower.find_first_of("-.@");
  std::string language = lower.substr(0, end);
  std::string rest = end == std::string::npos ? std::string() : lower.substr(end);

  if (language == "zh") {
    // The rest keeps its leading separator, so a region counts only directly after the language.
    // "zh-TW" is traditional by region and "zh-Hant-SG" by script, while "zh-Hans-TW" has neither
    // "hant" nor a leading "-tw" and is simplified, as is plain "zh".
    bool traditional = rest.find("hant") != std::string::npos || rest.starts_with("-tw") ||
                       rest.starts_with("-hk") || rest.starts_with("-mo");
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  // Several codes may share a language, such as "he" and "iw", or "nb", "nn" and "no".
  static constexpr std::pair<std::string_view, SystemLanguage> table[] = {
      {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
      {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
      {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
      {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
      {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
      {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
      {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
      {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
      {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
      {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},
      {"id", SystemLanguage::Indonesian},    {"in", SystemLanguage::Indonesian},
      {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
      {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
      {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
      {"nn", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
      {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},
      {"ro", SystemLanguage::Romanian},      {"ru", SystemLanguage::Russian},
      {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
      {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
      {"sv", SystemLanguage::Swedish},       {"th", SystemLanguage::Thai},
      {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
      {"vi", SystemLanguage::Vietnamese},    {"hi", SystemLanguage::Hindi},
      {"hr", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
      {"bs", SystemLanguage::SerboCroatian},
  };
  // The whole code must match, so "fil" is not taken for "fi". An empty locale matches no entry.
  for (const auto& [code, value] : table)
    if (language == code) return value;
  return SystemLanguage::Unknown;
}

}  // namespace engine
