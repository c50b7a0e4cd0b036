/*
 * Keeps a graphic's colour, tint fade and cached mesh, and adds the mesh to a draw list. Changes
 * only set state and request a redraw; the mesh is rebuilt when next asked for, and Update
 * advances the fade.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Redraw.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Graphic::SetColor(Color c) {
  if (c == _color) return;
  _color = c;
  Redraw::Request();
}

void Graphic::SetMaterial(std::shared_ptr<Material> m) {
  _material = std::move(m);
  Redraw::Request();
}

RectTransform& Graphic::rectTransform() const {
  return Owner().rectTransform();
}

Canvas* Graphic::canvas() const {
  // The walk starts at the graphic's own object and passes over disabled canvases.
  for (auto* t = &transform(); t; t = t->parent())
    if (auto* c = t->Owner().GetComponent<Canvas>(); c && c->enabled()) return c;
  return nullptr;
}

void Graphic::CrossFadeColor(Color target, std::chrono::duration<double> duration, bool ignoreTimeScale,
                             bool useAlpha) {
  if (!useAlpha) target.a = _tint.a;
  // An inactive graphic takes the target at once instead of starting a fade.
  if (duration.count() <= 0 || !IsActiveAndEnabled()) {
    _fade.active = false;
    if (_tint != target) Redraw::Request();
    _tint = target;
    return;
  }
  // Starts from the current tint, so replacing a running fade causes no jump.
  _fade = Fade{_tint, target, 0, duration.count(), ignoreTimeScale, true};
}

void Graphic::Update() {
  if (!_fade.active) return;
  _fade.elapsed += _fade.unscaled ? Time().unscaledDeltaTime.count() : Time().deltaTime.count();
  // Capped at 1, so a long frame cannot overshoot: 0.25 s into a 0.2 s fade gives 1, not 1.25.
  float t = static_cast<float>(std::min(1.0, _fade.elapsed / _fade.duration));
  _tint = _fade.from + (_fade.to - _fade.from) * t;
  if (t >= 1) _fade.active = false;
  Redraw::Request();
}

const UiMesh& Graphic::mesh() {
  auto r = rectTransform().rect();
  // The minimum is compared as well as the size, because the local rectangle can shift while its
  // size stays the same.
  if (_meshDirty || r.min != _meshRectMin || r.size != _meshRectSize) {
    _mesh.Clear();
    PopulateMesh(_mesh);
    _meshDirty = false;
    _meshRectMin = r.min;
    _meshRectSize = r.size;
  }
  return _mesh;
}

void Graphic::SetVerticesDirty() {
  _meshDirty = true;
  Redraw::Request();
}

void Graphic::SetLayoutDirty() {
  UiSystem::MarkLayoutDirty();
}

void Graphic::CollectDraw(DrawList& list, const GraphicState& state, Color colour) {
  const UiMesh& m = mesh();
  if (m.indices.empty()) return;
  glm::mat4 toWorld = transform().LocalToWorldMatrix();
  // Reused by later calls on the same thread to save allocations, hence the clear.
  thread_local std::vector<Vertex> vertices;
  vertices.clear();
  for (auto& v : m.vertices) {
    glm::vec2 world = glm::vec2(toWorld * glm::vec4(v.position, 0, 1));
    vertices.push_back(Vertex{world, v.uv, PackColor(v.color * colour), state.clip});
  }
  list.Add(mainTexture(), material().get(), state.layer, vertices, m.indices);
}

void Graphic::PopulateMesh(UiMesh& m) const {
  auto r = rectTransform().rect();
  m.AddQuad(r.min, r.max(), {0, 0}, {1, 1});
}

Graphic::HitArea Graphic::hitArea() const {
  auto& rect = rectTransform();
  auto r = rect.rect();
  // A snapshot: a rectangle that moves afterwards needs a new HitArea.
  return {rect.WorldToLocalMatrix(), r.min, r.size};
}

bool Graphic::HitArea::Contains(glm::vec2 world) const {
  glm::vec2 local = glm::vec2(worldToLocal * glm::vec4(world, 0, 1));
  return RectTransform::Rect{min, size}.Contains(local);
}

void Graphic::OnEnable() {
  SetVerticesDirty();
  SetLayoutDirty();
}

void Graphic::OnDisable() {
  Redraw::Request();
  SetLayoutDirty();
  // The tint stays where the fade had got to.
  _fade.active = false;
}

}  // namespace engine::ui
