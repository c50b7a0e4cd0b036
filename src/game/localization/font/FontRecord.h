// The text styles of the interface, and the fonts each language draws them in.
#pragma once
#include "engine/text/FontAsset.h"
#include "engine/text/FontMaterial.h"
#include "game/localization/LanguageCode.h"

#include <memory>
#include <vector>

namespace Quibbel::Localization::Font {

enum class FontStyle : int {
  White = 0,
  Black = 1,
  White_Blackoutline = 2,
  White_OrangeOutline = 3,
  Black_Thin = 4,
  White_PurpleOutline = 5,
  WhiteThick_Blackoutline = 6,
  White_Greenoutline = 7,
  WhiteTick_YellowOutline = 8,
  White_ThickBlackOutline = 9,
  LightBlue = 10,
  White_BlueOutline = 11,
};
inline constexpr int FontStyleCount = 12;

// One style in one language: its paint and, where the style has a weight of
// its own (thin, heavy), the font that draws it.
struct FontStyleAsset {
  FontStyle Style = FontStyle::White;
  engine::FontMaterial FontMaterial;
  std::shared_ptr<const engine::FontAsset> Font;  // none: the record's font
};

// A language's fonts: `Style` is indexed by the FontStyle value.
struct FontRecord {
  std::shared_ptr<const engine::FontAsset> Font;
  std::vector<FontStyleAsset> Style;

  // The font and paint of `style`; the record's font and the first style
  // stand in for what is missing.
  [[nodiscard]] std::shared_ptr<const engine::FontAsset> FontFor(FontStyle style) const;
  [[nodiscard]] engine::FontMaterial MaterialFor(FontStyle style) const;
};

struct LanguageFont {
  LanguageCode Code = LanguageCode::EN;
  FontRecord Record;
};

}  // namespace Quibbel::Localization::Font
