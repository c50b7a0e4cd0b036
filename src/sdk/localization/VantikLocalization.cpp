/*
 * Keeps the SDK's texts in static tables and answers lookups in one current language. Setup comes
 * first: it settles the language, then turns the configuration records into a map from key to
 * language to string. GetLocalizedText reads that map on each call, falls back to English and
 * fills in the placeholders. The language, the map and the missed-key flag are shared by all
 * callers and have no lock.
 */
#include "sdk/localization/VantikLocalization.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"

#include <algorithm>
#include <array>

// The enum's number is the index into the table, so the names must stay in the order of
// engine::SystemLanguage: 27 gives "Polish", 43 gives "Hindi". A name inserted in the middle would
// shift those after it.
std::string_view LanguageName(VantikLanguages language) {
  static constexpr std::array<std::string_view, 44> Names{"Afrikaans",
                                                          "Arabic",
                                                          "Basque",
                                                          "Belarusian",
                                                          "Bulgarian",
                                                          "Catalan",
                                                          "Chinese",
                                                          "Czech",
                                                          "Danish",
                                                          "Dutch",
                                                          "English",
                                                          "Estonian",
                                                          "Faroese",
                                                          "Finnish",
                                                          "French",
                                                          "German",
                                                          "Greek",
                                                          "Hebrew",
                                                          "Hugarian",
                                                          "Icelandic",
                                                          "Indonesian",
                                                          "Italian",
                                                          "Japanese",
                                                          "Korean",
                                                          "Latvian",
                                                          "Lithuanian",
                                                          "Norwegian",
                                                          "Polish",
                                                          "Portuguese",
                                                          "Romanian",
                                                          "Russian",
                                                          "SerboCroatian",
                                                          "Slovak",
                                                          "Slovenian",
                                                          "Spanish",
                                                          "Swedish",
                                                          "Thai",
                                                          "Turkish",
                                                          "Ukrainian",
                                                          "Vietnamese",
                                                          "ChineseSimplified",
                                                          "ChineseTraditional",
                                                          "Unknown",
                                                          "Hindi"};
  // A negative number turns into a huge unsigned index, so the one comparison below catches values
  // off both ends.
  auto index = static_cast<std::size_t>(language);
  return index < Names.size() ? Names[index] : std::string_view("Unknown");
}

namespace VantikSpace {
namespace {

using L = VantikLanguages;

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again: "{1}" to "a{1}" in "{1}!" gives "a{1}!" and ends. `what` must not be empty,
// since an empty pattern is found at any position.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

// Setup turns a device language outside this list into English. A language added here needs a
// column in Setup as well, or its lookups show the English text.
const std::vector<VantikLanguages> VantikLocalization::supportedLanguages{L::Arabic,
                                                                          L::German,
                                                                          L::English,
                                                                          L::French,
                                                                          L::Italian,
                                                                          L::Japanese,
                                                                          L::Korean,
                                                                          L::Portuguese,
                                                                          L::Russian,
                                                                          L::Spanish,
                                                                          L::Turkish,
                                                                          L::Chinese,
                                                                          L::ChineseTraditional,
                                                                          L::ChineseSimplified,
                                                                          L::Hindi};

// Replaces table and language together, so a language set by OverrideLanguage before this call is
// lost.
void VantikLocalization::Setup(const std::vector<LocalizationData>& localizationDatas) {
  localizationTexts.clear();
  currentLanguage = engine::Device::Language();
  // An unknown device language gets a second chance through the locale: "hi-IN" gives Hindi,
  // "pl-PL" gives English. Both results are supported, so this path never logs the warning below.
  if (currentLanguage == L::Unknown)
    currentLanguage = GetNativeSystemLanguage() == "hi" ? L::Hindi : L::English;
  if (std::find(supportedLanguages.begin(), supportedLanguages.end(), currentLanguage) ==
      supportedLanguages.end()) {
    engine::Log::Warning("Lanugage: {} is not supported! Changing to English!",
                         LanguageName(currentLanguage));
    currentLanguage = L::English;
  }
  for (const auto& record : localizationDatas) {
    std::map<VantikLanguages, std::string> texts;
    // An unset column adds no entry, which is what lets a lookup fall back to English. A column
    // that is present but empty does add one, and its empty text is shown.
    auto column = [&texts](VantikLanguages language, const std::optional<std::string>& text) {
      if (text) texts[language] = *text;
    };
    column(L::Arabic, record.ar);
    column(L::German, record.de);
    column(L::English, record.en);
    column(L::French, record.fr);
    column(L::Italian, record.it);
    column(L::Japanese, record.jp);
    column(L::Korean, record.ko);
    column(L::Portuguese, record.pt);
    column(L::Russian, record.ru);
    column(L::Spanish, record.sp);
    column(L::Turkish, record.tr);
    // One column serves the three Chinese values, so whichever of them the device reports finds a
    // text without the English fallback.
    column(L::Chinese, record.zh);
    column(L::ChineseTraditional, record.zh);
    column(L::ChineseSimplified, record.zh);
    column(L::Hindi, record.hi);
    // Assigns the whole inner map: columns of an earlier record with the same code are dropped,
    // not merged.
    localizationTexts[record.code] = std::move(texts);
  }
}

std::string VantikLocalization::GetLocalizedText(const std::string& key,
                                                 const std::optional<std::string>& val1,
                                                 const std::optional<std::string>& val2,
                                                 const std::optional<std::string>& val3,
                                                 const std::optional<std::string>& val4,
                                                 const std::optional<std::string>& val5) {
  // Cleared on each call, so the flag speaks for the latest lookup alone. A caller must read it
  // before anything else looks up a text.
  keyNotFound = false;
  auto entry = localizationTexts.find(key);
  if (entry == localizationTexts.end()) {
    keyNotFound = true;
    return "NOT FOUND[" + key + "]";
  }
  std::string text;
  // The fallback depends on whether an entry exists, not on whether its text is empty.
  if (auto it = entry->second.find(currentLanguage); it != entry->second.end())
    text = it->second;
  else if (auto english = entry->second.find(L::English); english != entry->second.end())
    text = english->second;
  // The values are filled in one after another over the whole text, so a "{2}" inside the first
  // value is still replaced by the second. A value that is given but empty removes its
  // placeholder.
  const std::optional<std::string>* values[] = {&val1, &val2, &val3, &val4, &val5};
  for (int i = 0; i < 5; ++i)
    if (*values[i]) ReplaceAll(text, "{" + std::to_string(i + 1) + "}", **values[i]);
  // Runs after the values are in, so escapes inside a value are converted too. The pattern is two
  // characters, a backslash and a letter, as the document carries them.
  ReplaceAll(text, "\\n", "\n");
  ReplaceAll(text, "\\t", "\t");
  return text;
}

// Leaves keyNotFound as it is, unlike a lookup. A key whose record had no columns still counts as
// present.
bool VantikLocalization::NoLocalizationKey(const std::string& key) {
  return !localizationTexts.contains(key);
}

// With a language that has no entries, later lookups show the English texts.
void VantikLocalization::OverrideLanguage(VantikLanguages language) {
  currentLanguage = language;
}

std::string VantikLocalization::GetNativeSystemLanguage() {
  try {
    std::string locale = engine::Device::LocaleName();
    // Cuts at the first separator: "hi-IN" and "hi_IN" both give "hi". Without a separator the
    // search yields npos, and the minimum keeps the whole string.
    std::string language = locale.substr(0, std::min(locale.find_first_of("-_."), locale.size()));
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language;
  } catch (const std::exception& e) {
    engine::Log::Error("Could not read the device's locale: {}", e.what());
    // Setup reads this as "not Hindi" and so settles on English.
    return "en";
  }
}

void VantikLocalization::ResetState() {
  currentLanguage = L::English;
  localizationTexts.clear();
  keyNotFound = false;
}

}  // namespace VantikSpace
