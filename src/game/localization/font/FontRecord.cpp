/*
 * Looks up a style's font and paint, using the style's value as the index.
 */
#include "game/localization/font/FontRecord.h"

namespace Quibbel::Localization::Font {

std::shared_ptr<const engine::FontAsset> FontRecord::FontFor(FontStyle style) const {
  const auto i = static_cast<std::size_t>(style);
  if (i < Style.size() && Style[i].Font) return Style[i].Font;
  return Font;
}

engine::FontMaterial FontRecord::MaterialFor(FontStyle style) const {
  const auto i = static_cast<std::size_t>(style);
  if (i < Style.size()) return Style[i].FontMaterial;
  // Style 11 in a list of four takes the first entry's paint.
  return Style.empty() ? engine::FontMaterial{} : Style.front().FontMaterial;
}

}  // namespace Quibbel::Localization::Font
