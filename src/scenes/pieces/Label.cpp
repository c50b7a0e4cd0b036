/*
 * Puts an auto-sized text on an object the caller has laid out, and ties it to an interface key
 * when one is given.
 */
#include "scenes/pieces/Label.h"

#include "screens/widgets/LocalizedText.h"

namespace Quibbel::Scenes {

engine::ui::Text& Label::On(engine::SceneObject& object, std::string text, TextStyle style, Surface surface,
                            engine::Color rim) {
  auto type = Theme::Type(style);
  auto& label = object.AddComponent<engine::ui::Text>();
  label.SetText(std::move(text));
  label.SetFontWeight(type.weight);
  label.SetAutoSize(true, type.minSize, type.size);
  // Other styles, such as Title and Button, stay on one line and shrink instead. A caller that
  // wants another choice calls SetWrap on the returned text.
  label.SetWrap(style == TextStyle::Body || style == TextStyle::Caption || style == TextStyle::Heading);
  label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
  label.SetFontMaterial(Theme::Paint(surface, rim));
  label.raycastTarget = false;
  return label;
}

engine::ui::Text& Label::Keyed(engine::SceneObject& object, std::string key, TextStyle style, Surface surface,
                               engine::Color rim) {
  auto& label = On(object, {}, style, surface, rim);
  // LocalizedText sits on the same object as the text, which On has made without wording of its
  // own.
  object.AddComponent<UI::Components::LocalizedText>().Set(std::move(key));
  return label;
}

void Label::Paint(engine::ui::Text& text, Surface surface, engine::Color rim) {
  text.SetFontMaterial(Theme::Paint(surface, rim));
}

}  // namespace Quibbel::Scenes
