// A region of a texture as the UI shows it, with the 9-slice border that
// sliced images keep unscaled. Pixel rectangles count from the texture's
// bottom left; at 100 pixels per unit one pixel is one canvas unit.
#pragma once
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {

class Sprite : public Object {
 public:
  // `rectMin`/`rectSize` in texture pixels from the bottom left; `border`
  // in pixels: left, bottom, right, top.
  Sprite(std::shared_ptr<Texture> texture, glm::vec2 rectMin, glm::vec2 rectSize, glm::vec4 border = {},
         float pixelsPerUnit = 100.0f);
  // The whole texture.
  [[nodiscard]] static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, glm::vec4 border = {},
                                                      float pixelsPerUnit = 100.0f);

  const std::shared_ptr<Texture>& texture() const { return _texture; }
  glm::vec2 rectMin() const { return _rectMin; }
  glm::vec2 rectSize() const { return _rectSize; }
  glm::vec4 border() const { return _border; }
  float pixelsPerUnit() const { return _pixelsPerUnit; }
  bool hasBorder() const { return _border != glm::vec4(0); }

  // Size in canvas units.
  glm::vec2 size() const { return _rectSize * (100.0f / _pixelsPerUnit); }
  // Border in canvas units (left, bottom, right, top).
  glm::vec4 borderUnits() const { return _border * (100.0f / _pixelsPerUnit); }
  // Texture coordinates of the rectangle: u min, v min, u max, v max.
  glm::vec4 uv() const;
  // The same inside the border.
  glm::vec4 innerUv() const;

 private:
  std::shared_ptr<Texture> _texture;
  glm::vec2 _rectMin;
  glm::vec2 _rectSize;
  glm::vec4 _border;
  float _pixelsPerUnit;
};

}  // namespace engine
