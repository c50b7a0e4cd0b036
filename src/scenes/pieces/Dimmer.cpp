#include "scenes/pieces/Dimmer.h"

#include "scenes/pieces/Rect.h"

namespace Quibbel::Scenes {

engine::ui::Image& Dimmer::Create(engine::Transform& parent, engine::Color color) {
  // Far beyond the canvas on every side, so a window wider than the canvas
  // is dimmed to its edges too.
  auto& object = Rect::Fill(parent, "Dimmer", {-2000, -2000, -2000, -2000});
  auto& image = object.AddComponent<engine::ui::Image>();
  image.SetColor(color);
  image.raycastTarget = true;
  return image;
}

}  // namespace Quibbel::Scenes
