// The SDK's own texts (the consent popup's words and links), apart from the
// game's localisation: the configuration document brings them, one string
// per language for each key; the language is the device's, picked again at
// each Setup. Main thread only.
#pragma once
#include "sdk/localization/LocalizationData.h"
#include "sdk/localization/VantikLanguages.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace VantikSpace {

class VantikLocalization {
 public:
  static inline VantikLanguages currentLanguage = VantikLanguages::English;
  static inline std::map<std::string, std::map<VantikLanguages, std::string>> localizationTexts;
  static const std::vector<VantikLanguages> supportedLanguages;
  static inline bool keyNotFound = false;  // the last lookup missed its key

  // Picks the device's language and rebuilds the texts from `localizationDatas`;
  // a later record of the same code replaces an earlier one.
  static void Setup(const std::vector<LocalizationData>& localizationDatas);

  // The text of `key` in the current language, else the English one, else
  // "" (the document left both columns out); "NOT FOUND[key]" for a key the
  // table lacks. "{1}" to "{5}" take the values given; a placeholder whose
  // value is not given stays. A backslash followed by n or t becomes a line
  // break or a tab.
  [[nodiscard]] static std::string GetLocalizedText(const std::string& key,
                                                    const std::optional<std::string>& val1 = std::nullopt,
                                                    const std::optional<std::string>& val2 = std::nullopt,
                                                    const std::optional<std::string>& val3 = std::nullopt,
                                                    const std::optional<std::string>& val4 = std::nullopt,
                                                    const std::optional<std::string>& val5 = std::nullopt);
  [[nodiscard]] static bool NoLocalizationKey(const std::string& key);
  // Sets the language of later lookups, supported or not, until the next Setup.
  static void OverrideLanguage(VantikLanguages language);
  // The two-letter language of the device's locale, such as "hi".
  [[nodiscard]] static std::string GetNativeSystemLanguage();

  static void ResetState();
};

}  // namespace VantikSpace
