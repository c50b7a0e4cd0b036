// A texture shown as it is, through a uv rectangle: a render texture that a
// clip plays into, a downloaded picture.
#pragma once
#include "engine/ui/Graphic.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine::ui {

class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& texture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> texture);
  // x, y, width, height in texture coordinates.
  glm::vec4 uvRect() const { return _uvRect; }
  void SetUvRect(glm::vec4 r);
  void SetNativeSize();

  const Texture* mainTexture() const override { return _texture.get(); }

 protected:
  void PopulateMesh(UiMesh& mesh) const override;

 private:
  std::shared_ptr<Texture> _texture;
  glm::vec4 _uvRect{0, 0, 1, 1};
};

}  // namespace engine::ui
