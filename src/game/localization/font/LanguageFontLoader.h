// Reads the baked font table ("Assets/Fonts/fonts.json") and loads every font
// it names, giving each language its record. Each language's font falls back
// on the other scripts' fonts, so a language's own name shows in any
// interface language. A font that cannot be loaded is logged and the default
// language's stands in.
#pragma once
#include "engine/task/Task.h"
#include "game/localization/font/FontRecord.h"

#include <string>
#include <vector>

namespace Quibbel::Localization::Font {

class LanguageFontLoader {
 public:
  static constexpr const char* TableAddress = "Assets/Fonts/fonts.json";

  // One record per language, in code order (empty when the table itself
  // cannot be read).
  static engine::Task<std::vector<LanguageFont>> Load(std::string tableAddress = TableAddress);
};

}  // namespace Quibbel::Localization::Font
