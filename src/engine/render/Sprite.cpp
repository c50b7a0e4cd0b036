/*
 * Cleans up a sprite's rectangle and border once, at construction, then works out texture
 * coordinates from them on request, dividing pixels by the texture's size.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

// Negative sizes and borders become 0. A scale that is not positive becomes 100, because size()
// and borderUnits() divide by it.
Sprite::Sprite(std::shared_ptr<Texture> texture, glm::vec2 rectMin, glm::vec2 rectSize, glm::vec4 border,
               float pixelsPerUnit)
    : _texture(std::move(texture)),
      _rectMin(rectMin),
      _rectSize(glm::max(rectSize, glm::vec2(0))),
      _border(glm::max(border, glm::vec4(0))),
      _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, glm::vec4 border,
                                       float pixelsPerUnit) {
  // The size is read before `texture` is moved from on the next line.
  glm::vec2 size = texture ? glm::vec2(texture->size()) : glm::vec2(0);
  auto sprite = std::make_shared<Sprite>(std::move(texture), glm::vec2(0), size, border, pixelsPerUnit);
  if (sprite->_texture) sprite->name = sprite->_texture->name;
  return sprite;
}

glm::vec4 Sprite::uv() const {
  // At least 1 a side, so an empty texture does not cause a division by zero.
  glm::vec2 t = _texture ? glm::max(glm::vec2(_texture->size()), glm::vec2(1)) : glm::vec2(1);
  if (!_texture) return {0, 0, 1, 1};
  return {_rectMin.x / t.x, _rectMin.y / t.y, (_rectMin.x + _rectSize.x) / t.x,
          (_rectMin.y + _rectSize.y) / t.y};
}

// In a 100 × 100 texture, a 40 × 40 rectangle at (20, 20) with a border of 4 runs from 24 / 100 =
// 0.24 to 56 / 100 = 0.56 on both axes.
glm::vec4 Sprite::innerUv() const {
  glm::vec2 t = _texture ? glm::max(glm::vec2(_texture->size()), glm::vec2(1)) : glm::vec2(1);
  if (!_texture) return {0, 0, 1, 1};
  return {(_rectMin.x + _border.x) / t.x, (_rectMin.y + _border.y) / t.y,
          (_rectMin.x + _rectSize.x - _border.z) / t.x, (_rectMin.y + _rectSize.y - _border.w) / t.y};
}

}  // namespace engine
