/*
 * Draws a card as two stretched children, a shadow and then a panel over it, whether the rectangle
 * is made here or by the caller.
 */
#include "scenes/pieces/Card.h"

#include "scenes/pieces/Rect.h"
#include "scenes/theme/ThemeSprites.h"

#include "engine/ui/Image.h"

namespace Quibbel::Scenes {

engine::SceneObject& Card::Create(engine::Transform& parent, std::string name, glm::vec2 anchor,
                                  glm::vec2 size, engine::Color color, float radius) {
  auto& card = Rect::At(parent, std::move(name), anchor, size);
  Dress(card, color, radius);
  return card;
}

// Call this before adding the card's content, since later children lie on top and the panel would
// cover what is already there.
void Card::Dress(engine::SceneObject& card, engine::Color color, float radius) {
  float spread = Theme::ShadowSpread;
  // The drop cancels out in the height, so the shadow is larger by the spread on every side and
  // sits ShadowDrop lower.
  auto& shadowObject =
      Rect::Fill(card.transform(), "Shadow",
                 {-spread, -spread - Theme::ShadowDrop, -spread, -spread + Theme::ShadowDrop});
  auto& shadow = shadowObject.AddComponent<engine::ui::Image>();
  shadow.SetSprite(ThemeSprites::Shadow(radius));
  shadow.SetType(engine::ui::Image::Type::Sliced);
  shadow.SetColor({Theme::Night.r, Theme::Night.g, Theme::Night.b, Theme::ShadowAlpha});
  shadow.raycastTarget = false;
  auto& panelObject = Rect::Fill(card.transform(), "Panel");
  auto& panel = panelObject.AddComponent<engine::ui::Image>();
  panel.SetSprite(ThemeSprites::Rounded(radius));
  panel.SetType(engine::ui::Image::Type::Sliced);
  panel.SetColor(color);
}

}  // namespace Quibbel::Scenes
