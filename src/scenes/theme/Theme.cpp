/*
 * Turns the theme's named choices into values: a text style into sizes and a weight, a surface
 * into paint, and an icon's name into an asset path. The methods keep no state, so they can be
 * called in any order.
 */
#include "scenes/theme/Theme.h"

namespace Quibbel::Scenes {

TypeStyle Theme::Type(TextStyle style) {
  using engine::FontWeight;
  switch (style) {
    case TextStyle::Title:
      return {104, 64, FontWeight::Black};
    case TextStyle::Heading:
      return {76, 48, FontWeight::Black};
    case TextStyle::Button:
      return {64, 40, FontWeight::Black};
    case TextStyle::Counter:
      return {60, 40, FontWeight::Black};
    case TextStyle::Body:
      return {52, 34, FontWeight::ExtraBold};
    case TextStyle::Caption:
      return {40, 30, FontWeight::ExtraBold};
  }
  // Reached only by a value outside the enum, which gets the measures of Body.
  return {52, 34, FontWeight::ExtraBold};
}

engine::FontMaterial Theme::Paint(Surface surface, engine::Color rim) {
  engine::FontMaterial look;
  switch (surface) {
    case Surface::Cream:
      // Only the fill is set; rim and shadow stay as FontMaterial makes them.
      look.fillColor = Ink;
      break;
    case Surface::Backdrop:
      // White on a deep violet rim, standing on a soft darker lip.
      look.fillColor = White;
      look.outlineWidth = 0.09f;
      look.outlineColor = SkyDeep;
      look.shadow = true;
      look.shadowColor = Rgb(0x1C0C44, 0.8f);
      look.shadowOffset = {0, -0.08f};
      look.shadowGrow = 0;
      look.shadowSoftness = 0.02f;
      break;
    case Surface::Button:
      // The rim in the lip's colour lifts white words off a warm face.
      look.fillColor = White;
      look.outlineWidth = 0.09f;
      look.outlineColor = rim;
      break;
  }
  return look;
}

std::string Theme::Icon(const std::string& name) {
  // The name goes in unchecked: "coin" gives "Assets/Art/UI/coin.webp".
  return "Assets/Art/UI/" + name + ".webp";
}

}  // namespace Quibbel::Scenes
