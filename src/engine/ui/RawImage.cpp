/*
 * Draws one texture as a single quad over the graphic's rectangle. A new texture or uv rectangle
 * marks the vertices dirty.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace engine::ui {

void RawImage::SetTexture(std::shared_ptr<Texture> t) {
  if (t == _texture) return;
  _texture = std::move(t);
  SetVerticesDirty();
}

void RawImage::SetUvRect(glm::vec4 r) {
  if (r == _uvRect) return;
  _uvRect = r;
  SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  if (!_texture) return;
  auto& rect = rectTransform();
  // With the anchors joined, the size delta is the whole size: 200x100 pixels at uv width 0.5 give
  // 100x100.
  rect.anchorMax = rect.anchorMin;
  rect.SetSizeDelta(glm::vec2(_texture->size()) * glm::vec2(_uvRect.z, _uvRect.w));
}

void RawImage::PopulateMesh(UiMesh& mesh) const {
  auto r = rectTransform().rect();
  mesh.AddQuad(r.min, r.max(), {_uvRect.x, _uvRect.y}, {_uvRect.x + _uvRect.z, _uvRect.y + _uvRect.w});
}

}  // namespace engine::ui
