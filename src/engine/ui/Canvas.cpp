/*
 * Fits root canvases to the window and converts points between window pixels, world units and
 * canvas units. Enabled canvases register themselves in a shared list. Scale is stored on the
 * root's transform, so nested canvases look it up there.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
}  // namespace

const std::vector<Canvas*>& Canvas::All() {
  return Registry();
}

RectTransform& Canvas::rectTransform() const {
  return Owner().rectTransform();
}

bool Canvas::isRootCanvas() const {
  // Disabled canvases do not count, so a canvas becomes a root when every canvas above it is
  // disabled.
  for (auto* p = transform().parent(); p; p = p->parent())
    if (auto* c = p->Owner().GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  for (auto* p = transform().parent(); p; p = p->parent())
    if (auto* c = p->Owner().GetComponent<Canvas>(); c && c->enabled()) root = c;
  return *root;
}

float Canvas::scaleFactor() const {
  auto& root = const_cast<Canvas*>(this)->rootCanvas();
  float s = root.transform().localScale.x;
  // A zero or negative scale reads as 1, which keeps unitsPerPixel from dividing by zero.
  return s > 0 ? s : 1.0f;
}

float Canvas::unitsPerPixel() const {
  return 1.0f / scaleFactor();
}

glm::vec2 Canvas::size() const {
  return rectTransform().rect().size;
}

glm::vec2 Canvas::ScreenToWorld(glm::vec2 windowPixels) {
  return {windowPixels.x, static_cast<float>(Input::ScreenSize().y) - windowPixels.y};
}

glm::vec2 Canvas::WorldToScreen(glm::vec2 w) {
  return {w.x, static_cast<float>(Input::ScreenSize().y) - w.y};
}

glm::vec2 Canvas::ScreenToCanvas(glm::vec2 windowPixels) const {
  auto& rect = rectTransform();
  glm::vec3 local = rect.InverseTransformPoint(glm::vec3(ScreenToWorld(windowPixels), 0));
  // Moves the origin to the rect's bottom left corner: with a min of (-540, -960), the local point
  // (0, 0) becomes (540, 960).
  return glm::vec2(local) - rect.rect().min;
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 canvasUnits) const {
  auto& rect = rectTransform();
  glm::vec3 world = rect.TransformPoint(glm::vec3(canvasUnits + rect.rect().min, 0));
  return WorldToScreen(glm::vec2(world));
}

void Canvas::FitToScreen(glm::ivec2 screen) {
  if (!isRootCanvas()) return;
  glm::vec2 window = glm::max(glm::vec2(screen), glm::vec2(1));
  glm::vec2 reference = glm::max(referenceResolution, glm::vec2(1));
  // The smaller ratio makes the whole reference fit. With a 1080x1920 reference, a 1920x1080
  // window gives min(1.78, 0.5625), so the canvas is about 3413x1920 units; the 3:4 limit then
  // cuts the width to 1440 units, or 810 pixels.
  float scale = std::min(window.x / reference.x, window.y / reference.y);
  glm::vec2 units = window / scale;
  if (!fillWindow) {
    float aspect = units.x / units.y;
    if (aspect > maxAspect) units.x = units.y * maxAspect;
    if (aspect < minAspect) units.y = units.x / minAspect;
  }
  auto& rect = rectTransform();
  glm::vec3 scale3{scale, scale, 1};
  glm::vec3 centre{window.x * 0.5f, window.y * 0.5f, 0};
  // Size, scale and position are each written only when they differ, so refitting to an unchanged
  // window leaves the transform alone.
  if (glm::distance(rect.rect().size, units) > 1e-3f || rect.pivot != glm::vec2(0.5f)) {
    rect.pivot = {0.5f, 0.5f};
    rect.SetRootSize(units);
  }
  if (rect.localScale != scale3) {
    rect.localScale = scale3;
    rect.MarkChanged();
  }
  // A root canvas under a plain object (a scene's root) still covers the window.
  if (glm::distance(rect.position(), centre) > 1e-3f) rect.SetPosition(centre);
}

void Canvas::ForceUpdateCanvases() {
  UiSystem::UpdateCanvases();
}

void Canvas::OnEnable() {
  Registry().push_back(this);
  FitToScreen(Input::ScreenSize());
}

void Canvas::OnDisable() {
  // The list holds raw pointers, so a canvas must leave it when disabled.
  std::erase(Registry(), this);
}

}  // namespace engine::ui
