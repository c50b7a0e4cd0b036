/*
 * Places new child objects in a parent, either at one point with a fixed size or stretched between
 * two anchors with insets.
 */
#include "scenes/pieces/Rect.h"

namespace Quibbel::Scenes {

engine::SceneObject& Rect::At(engine::Transform& parent, std::string name, glm::vec2 anchor, glm::vec2 size,
                              glm::vec2 offset) {
  auto& object = engine::SceneObject::CreateRect(std::move(name), &parent);
  auto& rect = object.rectTransform();
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(offset);
  return object;
}

engine::SceneObject& Rect::Span(engine::Transform& parent, std::string name, glm::vec2 anchorMin,
                                glm::vec2 anchorMax, glm::vec4 insets) {
  auto& object = engine::SceneObject::CreateRect(std::move(name), &parent);
  auto& rect = object.rectTransform();
  rect.SetAnchors(anchorMin, anchorMax);
  // The position set below is the shift of the rectangle's middle, so it holds only for a centred
  // pivot.
  rect.pivot = {0.5f, 0.5f};
  // Insets run left, bottom, right, top, and negative ones reach outside the anchors. For example,
  // {0, -6, 0, 6} keeps the size and moves the rectangle down by 6, which is how the lips are
  // placed.
  rect.SetSizeDelta({-(insets.x + insets.z), -(insets.y + insets.w)});
  rect.SetAnchoredPosition({(insets.x - insets.z) / 2, (insets.y - insets.w) / 2});
  return object;
}

engine::SceneObject& Rect::Fill(engine::Transform& parent, std::string name, glm::vec4 insets) {
  return Span(parent, std::move(name), {0, 0}, {1, 1}, insets);
}

}  // namespace Quibbel::Scenes
